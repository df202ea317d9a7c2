/*
 * Drives an orders button that shows a filling bar while an order is prepared and bounces when
 * orders are new or completed. `OnLoadedLevel` makes a paused timer, `StartProgress` gives it an
 * order's duration and runs it, `UpdateProgressBars` copies its value to the bar, and
 * `CompleteProgressBars` rewinds it and goes back to bouncing. `StartProgress` and
 * `ForceTutorialHideReset` use the timer without a check, so a level must have been loaded before
 * either is called.
 */
#include "game/ui/framework/hud/ProgressBarButton.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/hud/OrderCounts.h"

namespace qa {

QA_COMPONENT(ProgressBarButton);

namespace {

/// What its timer is made with; each order brings its own duration.
constexpr float InitialSeconds = 120;
constexpr float SecondsBetweenBounces = 3;

struct PicturePlace {
    Vec3 position;
    Vec2 size;
};

// The picture is 250 wide with the bar shown and 300 without it, and its place shifts to make
// room.
constexpr PicturePlace AboveBar{{-10, 28, 0}, {250, 250}};
constexpr PicturePlace WithoutBar{{-10, 10, 0}, {300, 300}};

} // namespace

void ProgressBarButtonConfig::Describe(Fields& fields) {
    fields.Required("bar", Bar);
    fields("fillColor", FillColor);
    fields("resetColor", ResetColor);
}

void ProgressBarButton::Describe(Fields& fields) {
    MainWindowButton::Describe(fields);
    fields.Required("container", _conteiner);
    fields.Required("config", _progressBarButtonConfig);
    fields.Required("textBg", _textBg);
    fields.Required("animation", _animation);
}

void ProgressBarButton::Init() {
    MainWindowButton::Init();
    _levelSystem->OnDestroyLevel += {this, &ProgressBarButton::OnDestroyLevel};
    _levelSystem->OnLoadedLevel += {this, &ProgressBarButton::OnLoadedLevel};
}

void ProgressBarButton::OnLoadedLevel() {
    // Made paused, as nothing is being prepared yet; `StartProgress` replaces the initial duration
    // before the timer runs.
    _progressBarValue =
        &_progressFactory->CreateProgress(*this, GameParamType::CycleDelay, InitialSeconds, {.looped = true}).Pause();
    _progressBarValue->UpdatedEvent.AddOnce({this, &ProgressBarButton::UpdateProgressBars});
    _progressBarValue->CompletedEvent.AddOnce({this, &ProgressBarButton::CompleteProgressBars});
    _progressBarButtonConfig.Bar->SetColor(_progressBarButtonConfig.ResetColor);
    RedrawButton();
    ChangeTransform(false);
}

void ProgressBarButton::OnDestroyLevel() {
    // Its timer goes with the level.
    ClearBar();
    KillBounceButton();
}

void ProgressBarButton::StartProgress(const GameProgress& progress) {
    // The bounce ends first, so that the picture is still while the bar fills.
    KillBounceButton();
    ShowProgressBar(true);
    _progressBarButtonConfig.Bar->SetColor(_progressBarButtonConfig.FillColor);
    _progressBarValue->SetTarget(progress.TargetValue());
    _progressBarValue->Play();
}

void ProgressBarButton::ShowProgressBar(bool isTransformed) {
    _conteiner->SetActive(true);
    ChangeTransform(isTransformed);
}

void ProgressBarButton::RedrawButton() {
    const OrderCounts orders = OrderCounts::Current();
    // Preparing outranks the other states: 1 preparing and 2 completed show the bar without a
    // bounce, while 0 and 2 hide the bar and bounce.
    if (orders.Preparing > 0) {
        KillBounceButton();
        ShowProgressBar(true);
        return;
    }
    if (orders.New > 0 || orders.Completed > 0) {
        BounceButton();
    } else {
        KillBounceButton();
    }
    _conteiner->SetActive(false);
}

void ProgressBarButton::BounceButton() {
    // A button with the locked look, or one without its room, does not call for attention.
    if (!HasActiveLook() || !_flags->Has(GameFlag::OrdersRoomBought)) {
        return;
    }
    // `RedrawButton` may come here again while a timer runs; ending the old one keeps two from
    // playing the animation side by side.
    _tweenCallback.Kill();
    _tweenCallback =
        TweenTimer(SecondsBetweenBounces, {this, [this] { _animation->Play(); }}).Looped(Tween::Endless).Unscaled();
}

void ProgressBarButton::KillBounceButton() {
    _tweenCallback.Kill();
    // Ending the timer only prevents further bounces, so one that is under way is stopped as well.
    _animation->Stop();
}

void ProgressBarButton::ForceTutorialHideReset() {
    _progressBarValue->ForceCompleteProgress();
    // Comes after the forced completion, because `CompleteProgressBars` starts a bounce if it is
    // called by it.
    KillBounceButton();
    ClearBar();
}

void ProgressBarButton::UpdateProgressBars() {
    _progressBarButtonConfig.Bar->SetFillAmount(_progressBarValue->ProgressValue());
}

void ProgressBarButton::CompleteProgressBars() {
    // The timer is looped, so it is paused at the start of its range to wait for the next order.
    _progressBarValue->Reset().Pause();
    ClearBar();
    BounceButton();
    _uiFactory->UpdateBadges();
}

void ProgressBarButton::ClearBar() {
    _progressBarButtonConfig.Bar->SetFillAmount(0);
    _progressBarButtonConfig.Bar->SetColor(_progressBarButtonConfig.ResetColor);
    _conteiner->SetActive(false);
    ChangeTransform(false);
}

void ProgressBarButton::ChangeTransform(bool inProgress) {
    const PicturePlace& place = inProgress ? AboveBar : WithoutBar;
    _textBg->GetNode().SetLocalPosition(place.position);
    _textBg->SetSizeDelta(place.size);
}

} // namespace qa

/*
 * Shows a crash on a card from its arrival to its dismissal. SetConfig ties the card to an event
 * and to a progress whose updates redraw the bar and text. A tap or the end of the countdown leads
 * to Hide, which slides the card out if it can, and then to Despawn, which lets go of the progress
 * and the event and reports the card hidden. SetConfig must come first, as it also clears the flag
 * that makes Hide and taps do nothing.
 */
#include "game/monetization/offers/OneTimeEventOffer.h"

#include <algorithm>

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/timers/GameProgress.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/ui/framework/animations/PositionGuiAnim.h"
#include "game/ui/framework/buttons/BaseButton.h"

namespace qa {

QA_COMPONENT(OneTimeEventOffer);

namespace {

constexpr int TimeUnits = 2;

} // namespace

void OneTimeEventConfig::Describe(Fields& fields) {
    fields("type", Type);
    fields("icon", Icon);
    fields("scale", Scale);
    fields("fx", Fx);
}

void OneTimeEventOffer::Describe(Fields& fields) {
    BaseUIView::Describe(fields);
    // The button alone is required, since SetConfig uses it unchecked; icon, slider and text are
    // tested for null before use.
    fields.Required("button", _button);
    fields("icon", _icon);
    fields("slider", _slider);
    fields("sliderText", _sliderText);
    fields("configs", _offerConfigs);
}

void OneTimeEventOffer::Awake() {
    // Without a child `_rect` stays null, and the card then appears and goes without sliding.
    if (!GetNode().Children().empty()) {
        _rect = GetNode().Children().front()->Get<RectTransform>();
    }
    _anim = GetNode().FindInChildren<PositionGuiAnim>(Inactive::Include);
}

void OneTimeEventOffer::SetConfig(Node& parent, OneTimeEvent& eventPoint, bool isCompleted) {
    _event = &eventPoint;
    _isCompleted = isCompleted;
    _isHide = false;
    _button->SetCallback({this, &OneTimeEventOffer::OnPressedButton});
    // A progress left from an earlier call is kept, so the handlers are not subscribed twice.
    if (_showProgress == nullptr) {
        _showProgress = &_progresses->CreateProgress(*this, GameParamType::OneTimeEventDuration,
                                                     _balance->DefaultBalance().OneTimeEventDuration);
        _showProgress->UpdatedEvent += {this, &OneTimeEventOffer::OnShowingUpdate};
        _showProgress->CompletedEvent += {this, &OneTimeEventOffer::OnShowingComplete};
    }
    if (_showProgress->IsCompleted() || _showProgress->IsPaused()) {
        _showProgress->Reset();
    }
    GetNode().SetParent(&parent, Keep::Local);
    GetNode().SetLocalScale(Vec3(1));
    if (_rect && _anim) {
        _rect->SetAnchoredPosition(_anim->DefaultPos());
    }
    GetNode().SetActive(true);

    // The first entry of the type wins; with none, icon and effect are left alone.
    const auto config = std::ranges::find(_offerConfigs, eventPoint.EventType(), &OneTimeEventConfig::Type);
    if (config != _offerConfigs.end() && _icon != nullptr) {
        _icon->SetSprite(config->Icon);
        _icon->GetNode().SetLocalScale(config->Scale);
    }
    if (config != _offerConfigs.end() && config->Fx) {
        config->Fx->Play();
    }
    if (_slider != nullptr) {
        _slider->SetFillAmount(1);
        if (Node* bar = _slider->GetNode().Parent()) {
            bar->SetActive(!isCompleted);
        }
    }
    OnShowingUpdate();
    if (_rect && _anim) {
        _rect->GetNode().SetLocalScale(Vec3(1));
        _anim->PlayOpenAnimation(_rect);
    }
}

void OneTimeEventOffer::OnShowingUpdate() {
    if (_showProgress == nullptr) {
        return;
    }
    if (_slider != nullptr) {
        // The bar empties as time passes: a progress of 0.25 leaves it filled to 0.75.
        _slider->SetFillAmount(1 - _showProgress->ProgressValue());
    }
    if (_sliderText != nullptr) {
        _sliderText->SetText(_isCompleted ? PrettyPrint::ToLocalized("CLAIM")
                                          : PrettyPrint::ToTimeStr(_showProgress->LeftValue(), TimeUnits, false, true));
    }
}

void OneTimeEventOffer::OnShowingComplete() {
    // The tutorial waits with the crash until it has been tapped.
    if (_flags->Has(GameFlag::TutorialRunning)) {
        return;
    }
    // Kept in a local because Hide may run Despawn at once, which clears `_event`.
    OneTimeEvent* event = _event;
    Hide();
    if (event != nullptr) {
        event->EndEvent();
    }
}

void OneTimeEventOffer::OnPressedButton() {
    if (_isHide) {
        return;
    }
    if (_showProgress != nullptr) {
        _showProgress->Change(-_showProgress->CurrentValue());
        // OnShowingComplete does not look at `_isHide`, so a countdown that ran out during the
        // slide would still end the event.
        _showProgress->Pause();
    }
    // Raised before Hide, while EventPoint() still returns the crash.
    OnOfferClicked(*this);
    // Its work is done: the hearses are on their way.
    Hide();
}

void OneTimeEventOffer::Hide() {
    if (_isHide) {
        return;
    }
    // Set before the slide starts, so a second tap or Hide meanwhile does nothing.
    _isHide = true;
    if (_rect && _anim && GetNode().IsActive()) {
        _anim->PlayCloseAnimation(_rect, {this, &OneTimeEventOffer::Despawn});
    } else {
        Despawn();
    }
}

void OneTimeEventOffer::Despawn() {
    if (_showProgress != nullptr) {
        _showProgress->UpdatedEvent -= {this, &OneTimeEventOffer::OnShowingUpdate};
        _showProgress->CompletedEvent -= {this, &OneTimeEventOffer::OnShowingComplete};
        _progresses->RemoveProgress(_showProgress);
        _showProgress = nullptr;
    }
    _event = nullptr;
    GetNode().SetActive(false);
    // Comes last: by now the card is inactive and EventPoint() and ShowProgress() return null.
    OnOfferHided(*this);
}

} // namespace qa

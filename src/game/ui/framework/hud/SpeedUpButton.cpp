/*
 * Each touch toggles between a time scale of 5 and one of 1, and moves two parts of the button to
 * match. Being shown, hidden or deactivated also goes through StopSpeedUp, so the flag, the time
 * scale and the picture are reset together.
 */
#include "game/ui/framework/hud/SpeedUpButton.h"

#include "engine/animation/UiTweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "game/core/state/CheatsSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"

namespace qa {

QA_COMPONENT(SpeedUpButton);

namespace {

constexpr float FastTimeScale = 5;

constexpr float RaisedHeight = 210.5F;
constexpr float RaiseSeconds = 0.5F;
constexpr float GlowSeconds = 1;
constexpr float RestingHeight = 10.5F;
constexpr float RestSeconds = 0.2F;

} // namespace

void SpeedUpButton::Describe(Fields& fields) {
    MainWindowButton::Describe(fields);
    fields.Required("animatorContainer", _animatorContainer);
    fields.Required("animatorBack", _animatorBack);
}

void SpeedUpButton::Init() {
    MainWindowButton::Init();
    SetActive(false);
    if (BaseButton* button = GetButton()) {
        button->OnDown = {this, &SpeedUpButton::OnDown};
    }
    // The stop inside SetActive only starts a shrink over 0.2 seconds; this puts the back at zero
    // at once.
    _animatorBack->SetLocalScale(Vec3(0));
}

void SpeedUpButton::SetActive(bool value) {
    MainWindowButton::SetActive(value);
    // Runs for true as well as false, so a button that is shown again starts from normal speed.
    StopSpeedUp();
}

void SpeedUpButton::Deactivate() {
    MainWindowButton::Deactivate();
    StopSpeedUp();
}

void SpeedUpButton::OnDown() {
    if (_isStartSpeedUp) {
        StopSpeedUp();
    } else {
        StartSpeedUp();
    }
}

void SpeedUpButton::StartSpeedUp() {
    _isStartSpeedUp = true;
    CheatsSystem::CheckTimeScale(FastTimeScale);
    Animate(RaisedHeight, RaiseSeconds, 1, GlowSeconds);
}

void SpeedUpButton::StopSpeedUp() {
    _isStartSpeedUp = false;
    CheatsSystem::CheckTimeScale(1);
    Animate(RestingHeight, RestSeconds, 0, RestSeconds);
}

void SpeedUpButton::Animate(float height, float moveSeconds, float backScale, float scaleSeconds) {
    // Ends the earlier pair first, so a quick second touch does not leave two tweens pulling the
    // container towards 210.5 and 10.5.
    _positionTween.Kill();
    _backTween.Kill();
    _positionTween = TweenAnchoredPosition(*_animatorContainer, Axis::Y, height, moveSeconds);
    _backTween = TweenScale(*_animatorBack, Vec3(backScale), scaleSeconds);
}

} // namespace qa

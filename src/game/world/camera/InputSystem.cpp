/*
 * Sorts each tick's touches into a gesture. Tick gives up when both blocks are on or a window or
 * an ad is up, then tries a two-finger zoom, then hands over to CheckDrag, which tells taps,
 * holds, drags and glides apart. A press stores the ground under the finger, and drag and glide
 * move the camera by the gap between that point and the latest one. _k sets both the strength of a
 * glide and how long it may last.
 */
#include "game/world/camera/InputSystem.h"

#include "engine/scene/FrameClock.h"
#include "engine/ui/input/Input.h"
#include "game/core/BaseView.h"
#include "game/data/IAds.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/system/TipsWindow.h"
#include "game/world/camera/GameCamera.h"

namespace qa {

namespace {

/// A glide slower than this, in units a step, is only rounding.
constexpr float Standstill = 1e-4F;

} // namespace

void InputSystem::Tick(float deltaTime) {
    if (IgnoreSceneInteraction()) {
        return;
    }
    if (_windows->IsWindowOpened() || _ads->AdIsShowing()) {
        HideTooltip();
        return;
    }
    if (_fingers->TouchCount() == 2) {
        CheckZoom();
        return;
    }
    // _zoom stays set until no finger is left, so the finger that remains after a pinch does not
    // start a drag.
    if (_zoom && _fingers->TouchCount() == 0) {
        _k = 0;
        ClearAllFlags();
    }
    CheckDrag(deltaTime);
}

void InputSystem::StopScroll() {
    _k = 0;
    _scroll = false;
}

void InputSystem::ClearAllFlags() {
    _zoom = false;
    _touching = false;
    _dragging = false;
    _scroll = false;
}

void InputSystem::BlockScroll() {
    ClearAllFlags();
    _ignoreDrag = true;
}

void InputSystem::BlockTouch() {
    ClearAllFlags();
    _ignoreTaps = true;
}

void InputSystem::UnblockInput() {
    _ignoreTaps = false;
    _ignoreDrag = false;
    StopScroll();
}

void InputSystem::SetAllowedToTouch(BaseView* view) {
    _allowedToTouch = view;
    ClearAllFlags();
    // Lifts an earlier BlockTouch, which would otherwise keep the allowed view from being tapped;
    // a block on drags stays.
    _ignoreTaps = false;
}

void InputSystem::HideTooltip() const {
    if (!_fingers->PointerWentDown()) {
        return;
    }
    if (auto* tips = _windows->GetWindow<TipsWindow>()) {
        tips->HideText();
    }
}

void InputSystem::CheckZoom() {
    if (_ignoreDrag) {
        return;
    }
    _zoom = true;
    const Touch& a = _fingers->Touches()[0];
    const Touch& b = _fingers->Touches()[1];
    const float before = glm::distance(a.position - a.delta, b.position - b.delta);
    // Fingers going from 100 to 150 apart give (100 - 150) * 0.12 = -6 steps, and GameCamera::Zoom
    // takes 0.3 off the size.
    _camera->Zoom((before - glm::distance(a.position, b.position)) * ZOOM_SENSETIVITY);
}

void InputSystem::CheckDrag(float deltaTime) {
    if (_zoom || BaseButton::LastInteractionFrame() == _clock->FrameCount()) {
        return;
    }
    if (_fingers->PointerWentDown()) {
        Press();
        return;
    }
    if (!_touching && !_dragging) {
        return;
    }
    const bool wasLifted = _fingers->PointerWentUp() && !_fingers->PointerWasCancelled();
    // A lift after 0.2 seconds can be a tap, while a press kept past 0.3 is left to the hold; a
    // cancelled pointer does not tap.
    if (wasLifted && !_dragging && PressSeconds() < HOLD_DELAY - FrameClock::Tolerance) {
        _touching = false;
        _targetTouchPos = GetWorldTouchPos();
        if (!HasLeftPressPoint()) {
            CheckMouseDown();
        }
    }
    if (_camera->IsFocus()) {
        // Keeps both points equal while a focus has the camera, so no pent-up drag is let loose
        // when it ends.
        _prevTouchPos = _targetTouchPos = GetWorldTouchPos();
    } else if (!_ignoreDrag && _fingers->IsPointerHeld()) {
        Drag();
    } else if (!_ignoreDrag) {
        Glide(deltaTime);
    }
}

void InputSystem::Press() {
    _prevTouchTime = _clock->Time();
    _pressPoint = _fingers->PointerPosition();
    _prevTouchPos = _targetTouchPos = GetWorldTouchPos();
    _touching = true;
    _held = false;
    _k = MAX_SCROLL_K;
    if (!_ignoreDrag) {
        _camera->TryBreakFocus();
    }
}

void InputSystem::Drag() {
    _targetTouchPos = GetWorldTouchPos();
    if (!_prevTouchPos || !_targetTouchPos) {
        return;
    }
    if (HasLeftPressPoint()) {
        _dragging = true;
    } else if (!_dragging && PressSeconds() > HOLD_DELAY + FrameClock::Tolerance) {
        CheckMouseHold();
    }
    // The point of the ground that was first touched stays under the finger.
    _camera->Move(*_prevTouchPos - *_targetTouchPos);
    _k = MAX_SCROLL_K;
}

void InputSystem::Glide(float deltaTime) {
    if (!_prevTouchPos || !_targetTouchPos) {
        return;
    }
    // With a gap of 2 and _k at 0.6 the step is 1.2, and 0.1 seconds later it is 1. This goes on
    // until _k runs out, the bounds hold the camera back or the step is negligible.
    const Vec3 step = (*_prevTouchPos - *_targetTouchPos) * _k;
    _k -= deltaTime;
    if (glm::length(step) < Standstill || _camera->Move(step) || _k <= 0) {
        _k = 0;
        ClearAllFlags();
    } else {
        // Marks the glide as a drag, so a touch that lands during it counts as neither tap nor
        // hold.
        _dragging = true;
        _scroll = true;
    }
}

std::optional<Vec3> InputSystem::GetWorldTouchPos() const {
    return GroundAt(_fingers->PointerPosition());
}

std::optional<Vec3> InputSystem::GroundAt(Vec2 screenPoint) const {
    const auto hit = _physics->Raycast(_camera->GetRay(screenPoint), Physics::Unlimited, GROUND);
    return hit ? std::optional(hit->point) : std::nullopt;
}

// Measured from where the press is on the screen: the camera keeps the ground under the finger, which hides a slow pan.
bool InputSystem::HasLeftPressPoint() const {
    const std::optional<Vec3> start = GroundAt(_pressPoint);
    // Ground missed at either end counts as having left, so a press off the ground is no tap.
    return !start || !_targetTouchPos || glm::distance(*start, *_targetTouchPos) >= DELTA_TOUCH;
}

double InputSystem::PressSeconds() const {
    return _clock->Time() - _prevTouchTime;
}

} // namespace qa

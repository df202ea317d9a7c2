/*
 * Drives the face of a clickable widget with a damped spring. Pointer events set the held and
 * under flags, and Update pulls the depth towards 1 while both hold, else towards 0. A press
 * switches the updates on and Rest switches them off.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace qa {

QA_COMPONENT(Button);

namespace {

// The spring under the face, for one step.
constexpr float Stiffness = 0.32F;
constexpr float SpeedKept = 0.62F;
constexpr float AtRest = 0.005F;

} // namespace

void Button::Describe(Fields& fields) {
    fields("interactable", _interactable);
    fields("face", _face);
    fields("pressedScale", _pressedScale);
    fields("pressedDrop", _pressedDrop);
}

void Button::OnPointerEnter(const PointerEvent& /*event*/) {
    _under = true;
}

void Button::OnPointerExit(const PointerEvent& /*event*/) {
    _under = false;
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    _held = _interactable;
    if (_held && _face) {
        // At once, so that the shortest tap shows.
        SetDepth(1);
        SetCalledIn(Phase::Update, true);
    }
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    _held = false;
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (_interactable) {
        Clicked();
    }
}

void Button::OnDisable() {
    _held = _under = false;
    Rest();
}

void Button::Update() {
    const float target = _held && _under ? 1 : 0;
    // Let go at depth 1 and speed 0, the depth goes 0.68, 0.264, -0.078: the speed that is kept
    // carries it past rest before it settles.
    _speed = _speed * SpeedKept + (target - _depth) * Stiffness;
    SetDepth(_depth + _speed);
    // Depth and speed must both be small, as the face also passes through 0 at full speed. While
    // held, updates go on, so a finger that slides back presses the face again.
    if (!_held && std::abs(_depth) + std::abs(_speed) < AtRest) {
        Rest();
    }
}

void Button::Rest() {
    _speed = 0;
    SetDepth(0);
    SetCalledIn(Phase::Update, false);
}

void Button::SetDepth(float depth) {
    if (_face && depth != _depth) {
        _face->GetNode().SetLocalScale(Vec3(Lerp(1.0F, _pressedScale, depth)));
        _face->SetAnchoredPosition({0, -_pressedDrop * depth});
    }
    _depth = depth;
}

} // namespace qa

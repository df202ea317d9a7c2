/*
 * Turns wheel notches into two made-up fingers, one still and one moving. `Turn` only adds to the
 * spread still to come; `Advance` puts the fingers down, moves one a little each step and lifts
 * both once the rest is negligible.
 */
#include "platform/desktop/WheelPinch.h"

#include <cmath>

#include "engine/ui/Screen.h"
#include "engine/ui/input/Input.h"

namespace qa {

namespace {

constexpr FingerId StillFinger = -2;
constexpr FingerId MovingFinger = -3;
constexpr float SpreadPerNotch = 90;
constexpr float ShareEachStep = 0.3F;
constexpr float NegligibleSpread = 1;
constexpr Vec2 StillPoint{-20000, -1000};
constexpr Vec2 MovingPoint{0, -1000};

} // namespace

void WheelPinch::Turn(float notches) {
    if (_touching || _input->TouchCount() == 0) {
        _remaining += notches * SpreadPerNotch;
    }
}

void WheelPinch::Advance() {
    if (std::abs(_remaining) < NegligibleSpread) {
        Stop();
    } else if (!_touching) {
        _touching = true;
        _input->FingerDown(StillFinger, _screen->ToPixels(StillPoint));
        _input->FingerDown(MovingFinger, _screen->ToPixels(MovingPoint));
    } else {
        // One notch leaves 90 to go: after the step that puts the fingers down come moves of 27,
        // 18.9, 13.2 and so on. After thirteen moves less than 1 remains, and the next step lifts
        // the fingers.
        const float share = _remaining * ShareEachStep;
        _remaining -= share;
        _spread += share;
        _input->FingerMove(MovingFinger, _screen->ToPixels(MovingPoint + Vec2(_spread, 0)));
    }
}

void WheelPinch::Stop() {
    if (_touching) {
        _input->FingerUp(StillFinger, _screen->ToPixels(StillPoint));
        _input->FingerUp(MovingFinger, _screen->ToPixels(MovingPoint + Vec2(_spread, 0)));
    }
    _touching = false;
    _spread = 0;
    _remaining = 0;
}

} // namespace qa

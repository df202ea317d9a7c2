/*
 * Turns events reported at any time into a steady state for each step. Reports queue up, and
 * `Advance` clears the last step's flags and deltas, then applies events in order until one has to
 * wait.
 */
#include "engine/ui/input/Input.h"

#include <algorithm>
#include <string>

#include "engine/ui/Screen.h"

namespace qa {

std::optional<Key> KeyNamed(std::string_view name) {
    const std::optional<Key> key = ParseEnum<Key>(name, LetterCase::Ignore);
    // "7" is no key by itself, so it is tried again as "Digit7".
    return key ? key : ParseEnum<Key>("Digit" + std::string(name));
}

void Input::Advance() {
    _wentDown = _wentUp = _cancelled = false;
    _newFingers.clear();
    for (Touch& touch : _touches) {
        touch.delta = Vec2(0);
    }
    _keys.swap(_pendingKeys);
    _pendingKeys.clear();

    // Stops at the first event that must wait; everything behind it waits too, which keeps the
    // order.
    while (!_pending.empty() && !MustWait(_pending.front())) {
        Apply(_pending.front());
        _pending.pop_front();
    }
}

bool Input::KeyWentDown(Key key) const {
    return std::ranges::find(_keys, key) != _keys.end();
}

bool Input::MustWait(const FingerEvent& event) const {
    if (event.action == Action::Down) {
        // Otherwise the pointer could go up and down again within one step.
        return _wentUp;
    }
    if (event.action == Action::Cancel) {
        return !_newFingers.empty();
    }
    return std::ranges::find(_newFingers, event.finger) != _newFingers.end();
}

void Input::Apply(const FingerEvent& event) {
    if (event.action == Action::Cancel) {
        Cancel();
        return;
    }
    const Vec2 position = _screen->ToCanvas(event.pixel);
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
    if (touch == _touches.end()) {
        if (event.action == Action::Down) {
            Press(event.finger, position);
        }
        return;
    }

    // Adds up over the step: moves of 3 and 4 give 7.
    touch->delta += position - touch->position;
    touch->position = position;
    const bool isPointer = _pointer == event.finger;
    if (isPointer) {
        _pointerPosition = position;
    }
    if (event.action == Action::Up) {
        _touches.erase(touch);
        if (isPointer) {
            _pointer.reset();
            _wentUp = true;
        }
    }
}

void Input::Press(FingerId finger, Vec2 position) {
    // A later finger never becomes the pointer, even after the first lifts; that takes an empty
    // screen.
    if (_touches.empty()) {
        _pointer = finger;
        _pointerPosition = position;
        _wentDown = true;
    }
    _touches.push_back({finger, position});
    _newFingers.push_back(finger);
}

void Input::Cancel() {
    _touches.clear();
    if (_pointer) {
        _pointer.reset();
        _wentUp = _cancelled = true;
    }
}

} // namespace qa

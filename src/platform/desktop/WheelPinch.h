#pragma once

#include "engine/object/Inject.h"

namespace qa {

class Input;
class Screen;

/// Plays the mouse wheel to the game as a smooth pinch. Its two fingers are beside the screen, so they press nothing.
class WheelPinch {
public:
    /// Away from the user, a positive number, spreads the fingers. Ignored while a real finger is down.
    void Turn(float notches);
    /// Call before each step of the game.
    void Advance();
    /// Lifts the fingers at once.
    void Stop();

private:
    Inject<Input> _input;
    Inject<Screen> _screen;
    bool _touching = false;
    float _spread = 0;    ///< In canvas units since the fingers went down.
    float _remaining = 0; ///< The spread still to come.
};

} // namespace qa

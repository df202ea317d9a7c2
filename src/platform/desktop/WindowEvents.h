#pragma once

#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "platform/desktop/WheelPinch.h"

union SDL_Event;

namespace qa {

class GlWindow;

/// Tells the running game's `Input` and `Screen` what happens in the window, and keeps track of the window's state.
class WindowEvents {
public:
    /// Without `passKeys` the game sees no keyboard, as on a phone.
    WindowEvents(const GlWindow& window, bool passKeys);

    /// Handles whatever has happened since the last call.
    void Poll();
    /// Call before each step of the game.
    void BeforeStep() { _pinch.Advance(); }

    bool IsMinimised() const { return _minimised; }
    bool WasClosed() const { return _closed; }

private:
    void OnEvent(const SDL_Event& event);
    void OnWindowEvent(const SDL_Event& event);
    void OnMouseButton(const SDL_Event& event);
    void OnWheel(const SDL_Event& event);
    void OnFinger(const SDL_Event& event);
    void OnKey(const SDL_Event& event);
    void DropFingers();
    Vec2 MousePixel(int x, int y) const;

    const GlWindow* _window;
    Inject<Input> _input;
    Inject<Screen> _screen;
    WheelPinch _pinch;
    bool _passKeys;
    bool _mouseHeld = false;
    bool _minimised = false;
    bool _closed = false;
};

} // namespace qa

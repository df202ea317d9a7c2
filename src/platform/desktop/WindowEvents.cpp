/*
 * Translates SDL events into calls on `Input`, `Screen` and the wheel's pinch. `Poll` empties the
 * event queue through `OnEvent`, then matches the screen to the window's pixels. Mouse and touch
 * both reach the game as fingers in drawable pixels, so window units are converted first.
 * `_mouseHeld` ties the mouse handlers together: it decides whether motion counts, whether a
 * button event is news and whether the wheel may act.
 */
#include "platform/desktop/WindowEvents.h"

#include <SDL.h>

#include "engine/ui/Screen.h"
#include "engine/ui/input/Input.h"
#include "engine/ui/input/PointerEvents.h"
#include "platform/desktop/GlWindow.h"

namespace qa {

namespace {

// Differs from the ids -2 and -3 of the pinch's fingers, so the game can tell them apart.
constexpr FingerId MouseFinger = -1;

} // namespace

// Sizes the screen at once, so that it is right even before the first `Poll`.
WindowEvents::WindowEvents(const GlWindow& window, bool passKeys) : _window(&window), _passKeys(passKeys) {
    _screen->Resize(_window->PixelSize());
}

void WindowEvents::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        OnEvent(event);
    }
    // Asked each time, since moving to a denser display changes the pixels without a resize event.
    if (_window->PixelSize() != _screen->PixelSize()) {
        _screen->Resize(_window->PixelSize());
    }
}

void WindowEvents::OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            _closed = true;
            break;
        case SDL_WINDOWEVENT:
            OnWindowEvent(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            OnMouseButton(event);
            break;
        case SDL_MOUSEMOTION:
            // A mouse that merely hovers is no finger, so motion counts only between press and
            // release.
            if (_mouseHeld) {
                _input->FingerMove(MouseFinger, MousePixel(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            OnWheel(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            OnFinger(event);
            break;
        case SDL_KEYDOWN:
            OnKey(event);
            break;
        default:
            break;
    }
}

void WindowEvents::OnWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            _minimised = true;
            DropFingers();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            _minimised = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may be released over another window and never reported here, which would
            // leave a finger down.
            DropFingers();
            break;
        default:
            break;
    }
}

void WindowEvents::OnMouseButton(const SDL_Event& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Also ignores the release that follows `DropFingers`: `_mouseHeld` is already false, so a
    // cancelled finger is not lifted again.
    if (event.button.button != SDL_BUTTON_LEFT || down == _mouseHeld) {
        return;
    }
    _mouseHeld = down;
    const Vec2 pixel = MousePixel(event.button.x, event.button.y);
    if (down) {
        // Lifts the pinch's fingers first, so that the press does not join them as a third.
        _pinch.Stop();
        _input->FingerDown(MouseFinger, pixel);
    } else {
        _input->FingerUp(MouseFinger, pixel);
    }
}

void WindowEvents::OnWheel(const SDL_Event& event) {
    glm::ivec2 mouse{};
    SDL_GetMouseState(&mouse.x, &mouse.y);
    const float notches = event.wheel.preciseY;
    // `PointerEvents::Wheel` gets the notches first, and the pinch takes them only if it returns
    // false. During a mouse drag neither gets them.
    if (!_mouseHeld && !PointerEvents::Wheel(_screen->ToCanvas(MousePixel(mouse.x, mouse.y)), notches)) {
        _pinch.Turn(notches);
    }
}

void WindowEvents::OnFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad reports fingers too, but it is already acting as the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // SDL gives touch positions as shares of the window: 0.5 across 1080 pixels is pixel 540.
    const Vec2 pixel = Vec2(finger.x, finger.y) * Vec2(_window->PixelSize());
    if (event.type == SDL_FINGERDOWN) {
        _input->FingerDown(finger.fingerId, pixel);
    } else if (event.type == SDL_FINGERMOTION) {
        _input->FingerMove(finger.fingerId, pixel);
    } else {
        _input->FingerUp(finger.fingerId, pixel);
    }
}

void WindowEvents::OnKey(const SDL_Event& event) {
    const std::optional<Key> key = KeyNamed(SDL_GetKeyName(event.key.keysym.sym));
    // Skips the repeats of a held key, so one press gives one `KeyDown`.
    if (_passKeys && key && event.key.repeat == 0) {
        _input->KeyDown(*key);
    }
}

void WindowEvents::DropFingers() {
    // The pinch stops before the fingers are cancelled, so that it lifts its own while they are
    // still down and forgets its remaining spread.
    _pinch.Stop();
    _mouseHeld = false;
    _input->CancelFingers();
}

Vec2 WindowEvents::MousePixel(int x, int y) const {
    // In a window 540 units and 1080 pixels wide, x = 100 becomes pixel 200. The lower bound of 1
    // avoids dividing by zero.
    return Vec2(x, y) * Vec2(_window->PixelSize()) / Vec2(glm::max(_window->Size(), 1));
}

} // namespace qa

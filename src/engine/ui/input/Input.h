#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/object/Enum.h"
#include "engine/object/Inject.h"
#include "engine/object/Math.h"

namespace qa {

class Screen;

// clang-format off
QA_ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
        Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
        F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Space, Escape, Left, Right, Up, Down);
// clang-format on

/// A key by the name on it, in any letter case: "A", "7", "Space".
std::optional<Key> KeyNamed(std::string_view name);

using FingerId = std::int64_t;

/// A finger on the screen, in canvas units.
struct Touch {
    FingerId finger = 0;
    Vec2 position{0};
    Vec2 delta{0}; ///< Since the last step.
};

/// Fingers and keys, as they stand in this step. The pointer is the finger that touched an empty screen.
/// A finger never goes down and up in one step: what comes too fast waits for the next.
class Input {
public:
    // The app reports events at any time, in pixels from the top left.

    void FingerDown(FingerId finger, Vec2 pixel) { _pending.push_back({Action::Down, finger, pixel}); }
    void FingerMove(FingerId finger, Vec2 pixel) { _pending.push_back({Action::Move, finger, pixel}); }
    void FingerUp(FingerId finger, Vec2 pixel) { _pending.push_back({Action::Up, finger, pixel}); }
    /// Every finger is taken off the screen without meaning anything by it, as when the game loses the focus.
    void CancelFingers() { _pending.push_back({Action::Cancel}); }
    void KeyDown(Key key) { _pendingKeys.push_back(key); }

    /// Takes in what has been reported. The engine calls it at the start of a step.
    void Advance();

    // The game asks, in canvas units from the bottom left.

    /// Where the pointer is, or was last.
    Vec2 PointerPosition() const { return _pointerPosition; }
    /// It touched the screen in this step.
    bool PointerWentDown() const { return _wentDown; }
    /// From the step in which it goes down to the one before it goes up.
    bool IsPointerHeld() const { return _pointer.has_value(); }
    /// It left the screen in this step, lifted or cancelled.
    bool PointerWentUp() const { return _wentUp; }
    bool PointerWasCancelled() const { return _cancelled; }
    /// The fingers on the screen, oldest first.
    const std::vector<Touch>& Touches() const { return _touches; }
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    bool KeyWentDown(Key key) const;

private:
    enum class Action { Down, Move, Up, Cancel };

    struct FingerEvent {
        Action action;
        FingerId finger = 0;
        Vec2 pixel{0};
    };

    bool MustWait(const FingerEvent& event) const;
    void Apply(const FingerEvent& event);
    void Press(FingerId finger, Vec2 position);
    void Cancel();

    Inject<Screen> _screen;
    std::deque<FingerEvent> _pending;
    std::vector<Key> _pendingKeys;

    std::vector<Touch> _touches;
    std::vector<FingerId> _newFingers;
    std::vector<Key> _keys;
    std::optional<FingerId> _pointer;
    Vec2 _pointerPosition{0};
    bool _wentDown = false;
    bool _wentUp = false;
    bool _cancelled = false;
};

} // namespace qa

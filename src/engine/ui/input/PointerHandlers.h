#pragma once

#include "engine/object/Math.h"

// A component hears the pointer by deriving from one of these. Its widget can then be touched all over its rectangle,
// picture or none. A handler may hide or destroy anything, itself too.

namespace qa {

/// In canvas units on the screen.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0}; ///< Since the last step.
};

/// Down, up and click go to the nearest widget with such a handler, from the touched one upwards; enter and exit go to
/// all of them. The pointer is a finger: it enters as it goes down and exits after it is lifted.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The press has ended, wherever the pointer is: it was lifted, became a drag, or a second finger joined it.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the up, when the pointer was lifted over the widget that it pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// A drag goes to the nearest handler that wants it, from the touched widget upwards; when none does, to the nearest.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// The pointer went down within it, and a drag may follow.
    virtual void OnGrab() {}
    /// `travel` is the way that the pointer has come since it went down.
    virtual bool WantsDrag(Vec2 /*travel*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    /// In every step of the drag, moved or not.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
    /// The mouse wheel turned over it, away from the user for a positive number. True when it made use of that.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

} // namespace qa

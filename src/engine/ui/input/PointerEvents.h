#pragma once

#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/Inject.h"
#include "engine/ui/input/PointerHandlers.h"

namespace qa {

class Input;
class Node;

/// Turns the pointer of `Input` into calls on the handlers of the widgets under it.
class PointerEvents {
public:
    /// How far the pointer moves, in canvas units, before a press becomes a drag.
    static constexpr float DragThreshold = 24;

    /// The engine calls it once a step.
    void Dispatch();
    /// Offers a turn of the mouse wheel to the list at `point`, in canvas units. False when there is none.
    static bool Wheel(Vec2 point, float notches);

private:
    void Hover(Node* widget);
    void Press(Node* widget);
    void TryBeginDrag();
    void EndPress(Node* liftedOver);
    void Release(Node* liftedOver);

    Inject<Input> _input;
    PointerEvent _event;
    std::vector<Handle<Node>> _hovered;
    Handle<Node> _pressed;
    std::vector<Handle<IDragHandler>> _grabbed;
    Handle<IDragHandler> _dragged;
};

} // namespace qa

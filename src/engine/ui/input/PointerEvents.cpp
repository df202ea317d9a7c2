/*
 * Compares the pointer's state in this step with what earlier steps left behind and calls handlers
 * accordingly. Dispatch updates the shared event, finds the widget under the pointer, then runs
 * hover, press, drag and release in that order, so a tap that begins and ends within one step
 * still gets its down and its up. A press that turns into a drag yields no click. Handlers may
 * destroy widgets, so state is kept in handles and checked again before use.
 */
#include "engine/ui/input/PointerEvents.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/input/HitTest.h"
#include "engine/ui/input/Input.h"

namespace qa {

namespace {

using PointerCall = void (IPointerHandler::*)(const PointerEvent&);

// The handles are gathered before a handler is called, because a handler may change the component
// list that this loop walks. A null node gives an empty list.
template <class Handler>
std::vector<Handle<Handler>> HandlersOn(const Node* node) {
    std::vector<Handle<Handler>> handlers;
    if (node == nullptr) {
        return handlers;
    }
    for (const std::unique_ptr<Component>& component : node->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler != nullptr && component->IsActiveAndEnabled()) {
            handlers.emplace_back(handler);
        }
    }
    return handlers;
}

/// An earlier handler may have hidden or destroyed it.
template <class Handler>
bool IsListening(const Handle<Handler>& handler) {
    // The handler interfaces don't derive from Component, hence the cross-cast. It succeeds
    // because HandlersOn takes its handlers from components.
    return handler && dynamic_cast<const Component&>(*handler).IsActiveAndEnabled();
}

/// From the widget upwards.
std::vector<Handle<IDragHandler>> DragHandlersAround(const Node* widget) {
    std::vector<Handle<IDragHandler>> handlers;
    for (; widget != nullptr; widget = widget->Parent()) {
        std::ranges::copy(HandlersOn<IDragHandler>(widget), std::back_inserter(handlers));
    }
    return handlers;
}

/// The widget or the nearest one above it that has a pointer handler.
Node* Receiver(Node* widget) {
    while (widget != nullptr && HandlersOn<IPointerHandler>(widget).empty()) {
        widget = widget->Parent();
    }
    return widget;
}

void Send(const Node* node, PointerCall call, const PointerEvent& event) {
    for (const Handle<IPointerHandler>& handler : HandlersOn<IPointerHandler>(node)) {
        if (IsListening(handler)) {
            (*handler.*call)(event);
        }
    }
}

bool Holds(const std::vector<Handle<Node>>& nodes, const Node* node) {
    return std::ranges::find(nodes, node, &Handle<Node>::Get) != nodes.end();
}

} // namespace

void PointerEvents::Dispatch() {
    // The step of the lift must pass although the pointer is no longer held, or Release would not
    // run.
    if (!_input->IsPointerHeld() && !_input->PointerWentUp()) {
        return;
    }
    const Vec2 position = _input->PointerPosition();
    // Makes the first delta zero instead of the way from where the last press ended.
    if (_input->PointerWentDown()) {
        _event = {position, position};
    }
    _event.delta = position - _event.position;
    _event.position = position;

    const Handle<Node> widget = WidgetAt(position);
    Hover(widget);
    if (_input->PointerWentDown()) {
        Press(widget);
    }
    // Ends the press without a click and bars a new drag until the next press. A drag already
    // under way goes on.
    if (_input->TouchCount() > 1 || _input->PointerWasCancelled()) {
        _grabbed.clear();
        EndPress(nullptr);
    }
    TryBeginDrag();
    if (IsListening(_dragged)) {
        _dragged->OnDrag(_event);
    } else {
        _dragged = nullptr;
    }
    if (_input->PointerWentUp()) {
        Release(widget);
    }
}

bool PointerEvents::Wheel(Vec2 point, float notches) {
    return std::ranges::any_of(DragHandlersAround(WidgetAt(point)), [notches](const Handle<IDragHandler>& handler) {
        // The first handler to return true ends the search, so an inner list that uses the turn
        // keeps it from an outer one.
        return IsListening(handler) && handler->OnWheel(notches);
    });
}

void PointerEvents::Hover(Node* widget) {
    std::vector<Handle<Node>> hovered;
    for (Node* node = Receiver(widget); node != nullptr; node = Receiver(node->Parent())) {
        hovered.emplace_back(node);
    }
    // Exits go out before enters. When the pointer slides from one button to another in the same
    // panel, the panel is in both lists and hears nothing.
    const std::vector<Handle<Node>> before = std::exchange(_hovered, hovered);
    for (const Handle<Node>& node : before) {
        if (!Holds(hovered, node)) {
            Send(node, &IPointerHandler::OnPointerExit, _event);
        }
    }
    // Outermost first, so that the innermost has the last word.
    for (auto node = hovered.rbegin(); node != hovered.rend(); ++node) {
        if (!Holds(before, *node)) {
            Send(*node, &IPointerHandler::OnPointerEnter, _event);
        }
    }
}

void PointerEvents::Press(Node* widget) {
    _pressed = Receiver(widget);
    _dragged = nullptr;
    _grabbed = DragHandlersAround(widget);
    for (const Handle<IDragHandler>& handler : _grabbed) {
        if (IsListening(handler)) {
            handler->OnGrab();
        }
    }
    Send(_pressed, &IPointerHandler::OnPointerDown, _event);
}

void PointerEvents::TryBeginDrag() {
    const Vec2 travel = _event.position - _event.pressPosition;
    std::erase_if(_grabbed, [](const Handle<IDragHandler>& handler) { return !IsListening(handler); });
    // The list is also empty once this press has become a drag or been called off.
    if (_grabbed.empty() || glm::length(travel) < DragThreshold) {
        return;
    }
    const auto willing = std::ranges::find_if(
        _grabbed, [travel](const Handle<IDragHandler>& handler) { return handler->WantsDrag(travel); });
    _dragged = willing != _grabbed.end() ? *willing : _grabbed.front();
    _grabbed.clear();
    EndPress(nullptr);
    // The up that EndPress just sent may have hidden the handler.
    if (IsListening(_dragged)) {
        _dragged->OnBeginDrag(_event);
    }
}

void PointerEvents::EndPress(Node* liftedOver) {
    const Handle<Node> pressed = std::exchange(_pressed, nullptr);
    // Decided before the up, whose handler may change the tree. For a null `liftedOver` this holds
    // only when nothing was pressed, and then Send reaches nobody.
    const bool clicked = Receiver(liftedOver) == pressed.Get();
    Send(pressed, &IPointerHandler::OnPointerUp, _event);
    if (clicked) {
        Send(pressed, &IPointerHandler::OnPointerClick, _event);
    }
}

void PointerEvents::Release(Node* liftedOver) {
    _grabbed.clear();
    EndPress(liftedOver);
    if (const Handle<IDragHandler> dragged = std::exchange(_dragged, nullptr); IsListening(dragged)) {
        dragged->OnEndDrag(_event);
    }
    Hover(nullptr);
}

} // namespace qa

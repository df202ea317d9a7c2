/*
 * Keeps the enabled canvases sorted from back to front, fits a screen canvas to the screen at the
 * start and at each change, and flushes pending layout before drawing.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/layout/LayoutQueue.h"

namespace qa {

QA_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) {
    fields("space", _space);
    fields("order", _order);
}

void Canvas::Validate() const {
    RectTransform::Require(*this);
    const Node* parent = GetNode().Parent();
    if (parent != nullptr && parent->FindInParents<Canvas>(Inactive::Include) != nullptr) {
        throw ContentError(Source(), "a canvas cannot lie inside another");
    }
}

void Canvas::Awake() {
    // What changed after a step's layout must not be drawn out of place.
    SetCalledIn(Phase::BeforeDraw, true);
    if (IsWorld()) {
        GetNode().SetLocalScale(Vec3(WorldScale));
    } else {
        _screen->Changed += {this, &Canvas::CoverScreen};
        CoverScreen();
    }
}

void Canvas::OnEnable() {
    const auto depth = [](const Canvas* canvas) { return std::pair(!canvas->IsWorld(), canvas->Order()); };
    std::vector<Canvas*>& canvases = _canvases->_canvases;
    // False sorts before true, so a world canvas of order 5 still lies behind a screen canvas of
    // order 0. Among equals, upper_bound puts the one enabled last in front.
    canvases.insert(std::ranges::upper_bound(canvases, depth(this), {}, depth), this);
}

void Canvas::OnDisable() {
    std::erase(_canvases->_canvases, this);
}

void Canvas::BeforeDraw() {
    _layoutQueue->Flush();
}

void Canvas::CoverScreen() {
    RectTransform& rect = RectTransform::Require(*this);
    rect.SetSizeDelta(_screen->Size());
    // The node stands at the pivot, so a pivot of (0.5, 0.5) goes to the middle of the screen and
    // the bottom left corner falls on the origin.
    GetNode().SetPosition(Vec3(_screen->Size() * rect.Pivot(), 0));
}

} // namespace qa

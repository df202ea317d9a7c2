// The part of RectTransform that measures its content and takes its turn in a layout.

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutQueue.h"

namespace qa {

namespace {

// Contents side by side on one node overlap rather than add up, so the largest counts. With
// nothing measurable the result is 0.
template <class Measure>
float LargestOf(const Node& node, Measure measure) {
    float largest = 0;
    for (const std::unique_ptr<Component>& component : node.Components()) {
        if (const auto* content = dynamic_cast<const IMeasurable*>(component.get())) {
            largest = std::max(largest, measure(*content));
        }
    }
    return largest;
}

} // namespace

void RectTransform::InvalidateLayout() {
    _measures = {};
    RequestArrange();
    // With both sizes its own, the widget takes the same room whatever its content, so the parents
    // needn't be measured again. Otherwise the change climbs until a widget has no arranging
    // parent.
    const bool hasOwnSize = _sizeDelta.x > 0 && _sizeDelta.y > 0;
    if (RectTransform* parent = hasOwnSize ? nullptr : ArrangingParent()) {
        parent->InvalidateLayout();
    }
}

void RectTransform::LayOutNow() {
    // Arranging a parent may resize this widget, so the parents go first. Entries left in the
    // queue cost little, since ArrangeIfNeeded returns once the flag is cleared.
    ArrangeParents();
    ArrangeTree();
}

void RectTransform::OnEnable() {
    // RequestArrange only sets the flag on a hidden widget; here it joins the queue.
    if (_needsArrange) {
        _queue->Add(*this);
    }
}

RectTransform* RectTransform::ArrangingParent() const {
    const Node* parent = GetNode().Parent();
    const bool arranged = parent != nullptr && TakesPartInLayout() && parent->Get<Layout>() != nullptr;
    return arranged ? Parent() : nullptr;
}

bool RectTransform::TakesPartInLayout() const {
    return !_ignoreLayout && GetNode().IsActiveSelf();
}

float RectTransform::ContentWidth() const {
    if (!_measures.width) {
        _measures.width = LargestOf(GetNode(), [](const IMeasurable& content) { return content.PreferredWidth(); });
    }
    return *_measures.width;
}

float RectTransform::ContentHeight(float width) const {
    // Only the last width is remembered: asking at 200, then 180, then 200 measures three times.
    if (!_measures.height || _measures.heightAtWidth != width) {
        _measures.height =
            LargestOf(GetNode(), [width](const IMeasurable& content) { return content.PreferredHeight(width); });
        _measures.heightAtWidth = width;
    }
    return *_measures.height;
}

void RectTransform::PlaceInSlot(Vec2 corner, Vec2 size) {
    // From now on the slot rules, and ArrangeIfNeeded no longer fits the widget to its content.
    _slotSize = size;
    Place();
    // The position is that of the pivot. A corner of (10, 20), a size of (100, 40) and a pivot in
    // the middle give (60, 40), less `_origin`.
    SetAnchoredPosition(corner + _pivot * size - _origin);
}

void RectTransform::RequestArrange() {
    if (!std::exchange(_needsArrange, true) && IsActiveAndEnabled()) {
        _queue->Add(*this);
    }
}

void RectTransform::ArrangeIfNeeded() {
    if (!_needsArrange) {
        return;
    }
    if (_fit != Fit::None && !_slotSize) {
        // The width is fitted first, since the height is measured at the computed width.
        _fittedSize.x = Fits(0) ? ContentWidth() : 0;
        _fittedSize.y = Fits(1) ? ContentHeight(ComputeSize().x) : 0;
        Place();
    }
    // Cleared before the children are placed, so that a request made meanwhile queues the widget
    // again instead of being lost.
    _needsArrange = false;
    if (const auto* layout = GetNode().Get<Layout>()) {
        layout->Arrange(LocalRect());
    }
}

void RectTransform::ArrangeParents() const {
    if (RectTransform* parent = Parent()) {
        // Climbs to the top first and arranges on the way back down.
        parent->ArrangeParents();
        parent->ArrangeIfNeeded();
    }
}

void RectTransform::ArrangeTree() {
    ArrangeIfNeeded();
    for (const std::unique_ptr<Node>& child : GetNode().Children()) {
        if (auto* rect = child->Get<RectTransform>()) {
            rect->ArrangeTree();
        }
    }
}

} // namespace qa

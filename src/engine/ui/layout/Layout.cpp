/*
 * Holds what rows, columns and grids share: it collects the children that take part, deals with
 * padding and leaves the arithmetic to the subclass. Measuring and arranging both start from
 * CollectItems, so they agree on which children count.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace qa {

float Layout::Item::Width() const {
    return HasOwnSize(0) ? _rect->_sizeDelta.x : _rect->ContentWidth();
}

float Layout::Item::Height(float width) const {
    return HasOwnSize(1) ? _rect->_sizeDelta.y : _rect->ContentHeight(width);
}

bool Layout::Item::HasOwnSize(int axis) const {
    // Zero or less means that the size comes from the content or the room.
    return _rect->_sizeDelta[axis] > 0;
}

bool Layout::Item::Fills(int axis) const {
    return !HasOwnSize(axis) && !_rect->Fits(axis);
}

float Layout::Item::Flex() const {
    return _rect->_flex;
}

void Layout::Item::Place(Vec2 corner, Vec2 size) const {
    _rect->PlaceInSlot(corner, size);
}

void Layout::Describe(Fields& fields) {
    fields("padding", _padding);
    fields("spacing", _spacing);
    fields("align", _alignment);
}

void Layout::Validate() const {
    RectTransform::Require(*this);
    // Get yields a single layout, so a second one on the node finds another than itself.
    if (GetNode().Get<Layout>() != this) {
        throw ContentError(Source(), "a widget can have only one row, column or grid");
    }
}

float Layout::PreferredWidth() const {
    const Items items = CollectItems();
    // An empty list must not reach the subclass: Gaps subtracts one from an unsigned count, which
    // would wrap around at zero.
    return _padding.Total().x + (items.empty() ? 0 : WidthOf(items));
}

float Layout::PreferredHeight(float width) const {
    const Items items = CollectItems();
    // Only the width of this rectangle matters: 200 less 20 of side padding measures the items at
    // 180.
    return _padding.Total().y + (items.empty() ? 0 : HeightOf(items, _padding.Shrink({{}, {width, 0}}).Size().x));
}

void Layout::Arrange(const Rect& rect) const {
    if (const Items items = CollectItems(); !items.empty()) {
        Place(items, _padding.Shrink(rect));
    }
}

Rect Layout::Aligned(Vec2 size, const Rect& room) const {
    // A fraction of 0.5 centres. Something 120 wide in a room of 100 then starts at -10 and sticks
    // out equally on both sides.
    const Vec2 corner = room.min + (room.Size() - size) * _alignment.fraction;
    return {corner, corner + size};
}

void Layout::OnChildrenChanged() {
    RectTransform::Require(*this).InvalidateLayout();
}

Layout::Items Layout::CollectItems() const {
    Items items;
    for (const std::unique_ptr<Node>& child : GetNode().Children()) {
        auto* rect = child->Get<RectTransform>();
        if (rect != nullptr && rect->TakesPartInLayout()) {
            items.emplace_back(*rect);
        }
    }
    return items;
}

} // namespace qa

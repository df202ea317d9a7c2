/*
 * Does the arithmetic of the three layouts. Measuring and placing go through the same helpers,
 * ShareWidth, WidthIn and CellSize, so that a child is measured at the width it will later be
 * given; a change to one side only would let heights and places drift apart. Widths are settled
 * before heights, because a height depends on the width. Placing runs from the top down, and y
 * grows upwards.
 */
#include "engine/ui/layout/Layouts.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/Fields.h"

namespace qa {

QA_COMPONENT(Row);
QA_COMPONENT(Column);
QA_COMPONENT(Grid);

float Row::WidthOf(const Items& items) const {
    // Flexible items count with their full width here, though ShareWidth later gives them only
    // what is left.
    float width = Gaps(0, items.size());
    for (const Item& item : items) {
        width += item.Width();
    }
    return width;
}

float Row::HeightOf(const Items& items, float width) const {
    const std::vector<float> widths = ShareWidth(items, width);
    float height = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        height = std::max(height, items[i].Height(widths[i]));
    }
    return height;
}

void Row::Place(const Items& items, const Rect& room) const {
    const std::vector<float> widths = ShareWidth(items, room.Size().x);
    // Only min.x is used, so the height of zero has no effect. When flexible items take up the
    // spare width, the row fills the room and the alignment changes nothing.
    float x = Aligned({std::accumulate(widths.begin(), widths.end(), Gaps(0, items.size())), 0}, room).min.x;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Vec2 size(widths[i], items[i].Fills(1) ? room.Size().y : items[i].Height(widths[i]));
        items[i].Place({x, Aligned(size, room).min.y}, size);
        x += size.x + Spacing().x;
    }
}

std::vector<float> Row::ShareWidth(const Items& items, float width) const {
    // Rounding alone must not squeeze a text: it would wrap.
    constexpr float Tolerance = 0.01F;

    // Say 300 wide with gaps of 20, an own size of 100, a text of 200 and one flexible item.
    // `spare` becomes -20 and `yielding` 200, so `squeeze` is 0.9: the text gets 180, the flexible
    // item 0, and the row is 300 again.
    float spare = width - Gaps(0, items.size());
    float flex = 0;
    float yielding = 0;
    for (const Item& item : items) {
        flex += item.Flex();
        if (item.Flex() <= 0) {
            spare -= item.Width();
            yielding += item.HasOwnSize(0) ? 0 : item.Width();
        }
    }
    // Own sizes never shrink, so a row of them can stick out of the room. Without yielding items
    // there is nothing to divide by.
    const float squeeze = spare < -Tolerance && yielding > 0 ? Clamp01(1 + spare / yielding) : 1;

    std::vector<float> widths;
    widths.reserve(items.size());
    for (const Item& item : items) {
        if (item.Flex() > 0) {
            widths.push_back(std::max(spare, 0.0F) * item.Flex() / flex);
        } else {
            widths.push_back(item.Width() * (item.HasOwnSize(0) ? 1 : squeeze));
        }
    }
    return widths;
}

float Column::WidthOf(const Items& items) const {
    return std::ranges::max(items, {}, &Item::Width).Width();
}

float Column::HeightOf(const Items& items, float width) const {
    float height = Gaps(1, items.size());
    for (const Item& item : items) {
        height += item.Height(WidthIn(item, width));
    }
    return height;
}

void Column::Place(const Items& items, const Rect& room) const {
    float taken = Gaps(1, items.size());
    float flex = 0;
    for (const Item& item : items) {
        flex += item.Flex();
        taken += item.Flex() > 0 ? 0 : item.Height(WidthIn(item, room.Size().x));
    }
    // With 80 to spare, flex values of 1 and 3 get 20 and 60. When the fixed items overflow,
    // flexible ones get no height.
    const float spare = flex > 0 ? std::max(room.Size().y - taken, 0.0F) : 0;

    // The block starts at its top edge and `y` moves down from there. With an alignment of 1 an
    // overflow leaves at the bottom.
    float y = Aligned({0, taken + spare}, room).max.y;
    for (const Item& item : items) {
        const float width = WidthIn(item, room.Size().x);
        const Vec2 size(width, item.Flex() > 0 ? spare * item.Flex() / flex : item.Height(width));
        item.Place({Aligned(size, room).min.x, y - size.y}, size);
        y -= size.y + Spacing().y;
    }
}

float Column::WidthIn(const Item& item, float width) {
    if (item.Fills(0)) {
        return width;
    }
    // An own size may exceed the room; the width of content may not.
    return item.HasOwnSize(0) ? item.Width() : std::min(item.Width(), width);
}

void Grid::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Required("columns", _columns);
    fields("cell", _cell);
}

void Grid::Validate() const {
    Layout::Validate();
    // The column count is a divisor and the step of the loop in Place, which would not advance at
    // zero.
    if (_columns < 1) {
        throw ContentError(Source(), "a grid needs at least one column");
    }
}

float Grid::WidthOf(const Items& items) const {
    // Counts all columns, even when there are fewer items.
    return Span(0, _cell.x > 0 ? _cell.x : std::ranges::max(items, {}, &Item::Width).Width(), _columns);
}

float Grid::HeightOf(const Items& items, float width) const {
    // Rounds up to whole rows: 7 items in 3 columns give (7 + 2) / 3 = 3.
    return Span(1, CellSize(items, width).y, (items.size() + _columns - 1) / _columns);
}

void Grid::Place(const Items& items, const Rect& room) const {
    const Vec2 cell = CellSize(items, room.Size().x);
    float y = Aligned({0, HeightOf(items, room.Size().x)}, room).max.y;
    for (std::size_t first = 0; first < items.size(); first += _columns) {
        const std::size_t count = std::min<std::size_t>(_columns, items.size() - first);
        // An incomplete last row is aligned by itself. Centred in a room of 320, two cells of 100
        // with a gap of 10 span 210 and start at 55.
        float x = Aligned({Span(0, cell.x, count), 0}, room).min.x;
        for (std::size_t i = first; i < first + count; ++i) {
            items[i].Place({x, y - cell.y}, cell);
            x += cell.x + Spacing().x;
        }
        y -= cell.y + Spacing().y;
    }
}

Vec2 Grid::CellSize(const Items& items, float width) const {
    Vec2 cell = _cell;
    if (_cell.x <= 0) {
        // 320 wide with 3 columns and gaps of 10 gives (320 - 20) / 3 = 100. This comes before the
        // height, which is measured at that width.
        cell.x = (width - Gaps(0, _columns)) / static_cast<float>(_columns);
    }
    if (_cell.y <= 0) {
        for (const Item& item : items) {
            cell.y = std::max(cell.y, item.Height(cell.x));
        }
    }
    return cell;
}

float Grid::Span(int axis, float cellSize, std::size_t count) const {
    return cellSize * static_cast<float>(count) + Gaps(axis, count);
}

} // namespace qa

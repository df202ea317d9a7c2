#pragma once

#include <string_view>

#include "engine/object/Math.h"

namespace qa {

/// An upright rectangle, with Y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// Room left inside the edges of a rectangle. Written "all", "x y" or "left top right bottom".
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    bool operator==(const Insets&) const = default;
};

/// One of the nine places in a rectangle: "center", "top", "bottom-left" and so on.
struct Alignment {
    Vec2 fraction{0.5F};
};

/// Where a widget hangs in its parent, in fractions of the parent. It stretches along an axis where the two differ.
/// Written as an `Alignment`, "fill", a side with "-stretch", "horizontal-stretch", "vertical-stretch", "x y" or
/// "minX minY maxX maxY".
struct Anchors {
    Vec2 min{0.5F};
    Vec2 max{0.5F};
    /// Whether the widget's own matching corner or side lies on the anchor, as with every named one, or its pivot.
    bool byEdge = false;
};

void ParseText(std::string_view text, Insets& value);
void ParseText(std::string_view text, Alignment& value);
void ParseText(std::string_view text, Anchors& value);

} // namespace qa

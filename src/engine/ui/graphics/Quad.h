#pragma once

#include "engine/object/Math.h"
#include "engine/ui/graphics/Sprite.h"

namespace qa {

/// A rounded rectangle to draw, plain or showing a sprite. Lengths are in the units of the widget that draws it.
struct Quad {
    Vec2 center{0};
    Vec2 size{0};
    float rotation = 0; ///< Degrees, anticlockwise about the centre.
    Color color;
    Color gradient; ///< Multiplies the colour toward the bottom edge.
    bool greyscale = false;

    Sprite sprite;
    Vec2 spritePart{1}; ///< The share of the sprite that is shown, from its bottom left corner.

    Vec4 radii{0};    ///< Clockwise from the top left.
    float border = 0; ///< Inward from the edge.
    Color borderColor;
    float softness = 0; ///< The width over which the edge fades, half of it outside.
    float sweep = 1;    ///< The share of a full turn that is shown, clockwise from the top.
};

} // namespace qa

#pragma once

#include <string>
#include <string_view>

#include "engine/content/Element.h"
#include "engine/ui/graphics/Raster.h"

namespace qa {

/// At the one size that the emoji font has, trimmed. Throws `BadValue` when the font does not have it.
Raster PaintEmoji(std::string_view emoji);
/// With `side` pixels along its longer side. Throws `BadValue` when it is no SVG or shows nothing.
Raster PaintSvg(const std::string& svg, int side);
/// The text of an inline `<svg>`, with its palette colours spelled out. Throws `ContentError` for an unknown one.
std::string PrintSvg(const Element& svg);

} // namespace qa

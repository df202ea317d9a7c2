#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/Math.h"
#include "engine/ui/text/Font.h"

namespace qa {

/// A character as each texel's distance from its edge: a half on the edge, more inside. It stays sharp when scaled,
/// and an outline is only another threshold.
struct DistanceField {
    static constexpr float TexelsPerEm = 64;
    /// How far the field reaches from the edge, in ems; no outline is thicker.
    static constexpr float Reach = 12 / TexelsPerEm;

    /// Without texels for a character that leaves no mark.
    static DistanceField Of(const GlyphCoverage& coverage);

    glm::ivec2 size{0};
    Vec2 topLeft{0};                  ///< In ems from the pen, Y up.
    std::vector<std::uint8_t> texels; ///< Rows from the top.
};

} // namespace qa

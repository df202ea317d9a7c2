#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/object/Inject.h"
#include "engine/ui/graphics/ShelfPacker.h"
#include "engine/ui/text/DistanceField.h"

namespace qa {

class Fonts;

/// The distance fields of the characters drawn so far, packed into one texture that serves every size.
class GlyphAtlas {
public:
    static constexpr int Size = 2048;

    /// Of no size for a character that leaves no mark.
    struct Glyph {
        Vec2 min{0}; ///< In ems from the pen, Y up.
        Vec2 max{0};
        Vec2 uvAtMin{0};
        Vec2 uvAtMax{0};
    };

    /// Texels that the texture does not have yet.
    struct Patch {
        glm::ivec2 place;
        DistanceField field;
    };

    const Glyph& Get(FontFace face, char32_t character);
    std::vector<Patch> TakePatches() { return std::exchange(_patches, {}); }

private:
    Glyph Add(FontFace face, char32_t character);

    Inject<Fonts> _fonts;
    ShelfPacker _packer{Size};
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::vector<Patch> _patches;
};

} // namespace qa

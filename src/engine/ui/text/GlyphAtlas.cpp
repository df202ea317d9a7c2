/*
 * Gives each character of a face its quad and texture coordinates. The first request rasterises
 * it, turns it into a distance field and packs that, then queues the texels until TakePatches
 * hands them over.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/object/Log.h"
#include "engine/ui/text/Fonts.h"

namespace qa {

const GlyphAtlas::Glyph& GlyphAtlas::Get(FontFace face, char32_t character) {
    // The face fills the upper 32 bits and the character the lower, so no two pairs share a key.
    // Empty results are kept too, so a character without room is logged once and not at every
    // request.
    const auto [entry, isNew] = _glyphs.try_emplace(static_cast<std::uint64_t>(face) << 32U | character);
    if (isNew) {
        entry->second = Add(face, character);
    }
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(FontFace face, char32_t character) {
    DistanceField field = DistanceField::Of(_fonts->Get(face).Rasterise(character));
    if (field.texels.empty()) {
        return {};
    }
    const std::optional<glm::ivec2> place = _packer.Place(field.size);
    if (!place) {
        Log::Error("There is no room left to draw the character U+{:04X}", static_cast<std::uint32_t>(character));
        return {};
    }
    // The quad ends at the middle of the outer texels, so that no neighbour bleeds in.
    const Vec2 first(0.5F);
    const Vec2 last = Vec2(field.size) - 0.5F;
    // Rows count downwards and ems upwards, hence the minus, and hence the quad's lower corner
    // takes `last.y`.
    const auto toEms = [&](float x, float y) { return field.topLeft + Vec2(x, -y) / DistanceField::TexelsPerEm; };
    const auto toUv = [&](float x, float y) { return (Vec2(*place) + Vec2(x, y)) / static_cast<float>(Size); };
    const Glyph glyph{toEms(first.x, last.y), toEms(last.x, first.y), toUv(first.x, last.y), toUv(last.x, first.y)};
    _patches.push_back({*place, std::move(field)});
    return glyph;
}

} // namespace qa

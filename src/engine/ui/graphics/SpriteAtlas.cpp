#include "engine/ui/graphics/SpriteAtlas.h"

#include "engine/object/Log.h"
#include "engine/ui/graphics/SpriteArt.h"

namespace qa {

namespace {

/// One texel of the smallest mip level. Cells are aligned to it and padded by it, so that no level mixes two sprites.
constexpr int Block = 1 << (SpriteAtlas::MipLevels - 1);

} // namespace

const SpriteAtlas::Region& SpriteAtlas::Get(Sprite sprite) {
    const auto [entry, isNew] = _regions.try_emplace(sprite.Name());
    if (isNew) {
        Raster art{PixelSize(1)};
        LogFailureOf([&] { art = SpriteArt::Of(sprite).Paint(_models); });
        entry->second = Add(art);
    }
    return entry->second;
}

SpriteAtlas::Region SpriteAtlas::Add(const Raster& art) {
    Raster cell = art.Cut(PixelSize(-Block), ((art.Size() + Block - 1) / Block + 2) * Block);
    const auto [page, place] = FindRoom(cell.Size());
    for (int level = 0; level < MipLevels; ++level) {
        _patches.push_back({page, level, place >> level, cell.Size(), cell.ToBytes()});
        cell = cell.Halved();
    }
    const Vec2 topLeft = Vec2(place + Block) / float{PageSize};
    const Vec2 bottomRight = topLeft + Vec2(art.Size()) / float{PageSize};
    return {page, art.Size(), {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

std::pair<int, glm::ivec2> SpriteAtlas::FindRoom(PixelSize size) {
    static_assert(SpriteArt::LargestSide + 4 * Block <= PageSize, "A new page takes any sprite.");
    // Only the last page is filled: sprites that first appear together are drawn together, in one batch.
    std::optional<glm::ivec2> place = _pages.empty() ? std::nullopt : _pages.back().Place(size);
    if (!place) {
        place = _pages.emplace_back(PageSize).Place(size);
    }
    return {static_cast<int>(_pages.size()) - 1, place.value()};
}

} // namespace qa

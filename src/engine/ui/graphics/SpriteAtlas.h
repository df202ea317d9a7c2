#pragma once

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ui/graphics/Raster.h"
#include "engine/ui/graphics/ShelfPacker.h"
#include "engine/ui/graphics/Sprite.h"

namespace qa {

class ModelPictures;

/// The sprites drawn so far, each painted on first use and packed into mip-mapped, premultiplied pages.
class SpriteAtlas {
public:
    static constexpr int PageSize = 2048;
    static constexpr int MipLevels = 4;

    struct Region {
        int page = 0;
        Vec2 size{1}; ///< In texels.
        Vec2 uvAtBottomLeft{0};
        Vec2 uvAtTopRight{0};
    };

    /// Texels that a page's texture does not have yet.
    struct Patch {
        int page;
        int level;
        glm::ivec2 place;
        PixelSize size;
        std::vector<Pixel> texels;
    };

    /// Without `models`, the pictures of models are clear.
    explicit SpriteAtlas(ModelPictures* models) : _models(models) {}

    /// A sprite with a mistake in it is logged once, and is clear.
    const Region& Get(Sprite sprite);
    int PageCount() const { return static_cast<int>(_pages.size()); }
    std::vector<Patch> TakePatches() { return std::exchange(_patches, {}); }

private:
    Region Add(const Raster& art);
    std::pair<int, glm::ivec2> FindRoom(PixelSize size);

    ModelPictures* _models;
    std::vector<ShelfPacker> _pages;
    std::unordered_map<std::string_view, Region> _regions;
    std::vector<Patch> _patches;
};

} // namespace qa

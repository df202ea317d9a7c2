#pragma once

#include <optional>
#include <vector>

#include "engine/object/Math.h"

namespace qa {

/// Hands out rectangles of a square, side by side on shelves of like height. None is ever given back.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : _side(side) {}

    /// The corner with the least coordinates, or nothing when there is no room.
    std::optional<glm::ivec2> Place(glm::ivec2 size);

private:
    struct Shelf {
        glm::ivec2 free;
        int height;
    };

    int _side;
    int _usedHeight = 0;
    std::vector<Shelf> _shelves;
};

} // namespace qa

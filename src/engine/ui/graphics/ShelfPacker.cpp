/*
 * Packs rectangles into a square in rows, each on the lowest shelf that takes it, filled from left
 * to right.
 */
#include "engine/ui/graphics/ShelfPacker.h"

namespace qa {

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.height >= size.y && shelf.free.x + size.x <= _side;
        if (fits && (best == nullptr || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    // For a height of 30 a shelf of 40 will do, as 10 is not over 30 / 3. If no new shelf fits,
    // the wasteful one is used.
    const bool isWasteful = best == nullptr || best->height - size.y > size.y / 3;
    if (isWasteful && _usedHeight + size.y <= _side && size.x <= _side) {
        best = &_shelves.emplace_back(Shelf{{0, _usedHeight}, size.y});
        _usedHeight += size.y;
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    const glm::ivec2 place = best->free;
    best->free.x += size.x;
    return place;
}

} // namespace qa

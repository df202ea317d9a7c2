/*
 * Looks sprites up by id in the content library; a miss is an empty sprite from `Find` and an
 * exception from `Get`, while `Check` paints a sprite and drops the picture.
 */
#include "engine/ui/graphics/Sprites.h"

#include <fmt/core.h>

#include "engine/content/ContentLibrary.h"
#include "engine/ui/graphics/SpriteArt.h"

namespace qa {

Sprite Sprites::Find(std::string_view name) const {
    return Sprite(_content->Find(Kind, name));
}

Sprite Sprites::Get(std::string_view name) const {
    const Sprite sprite = Find(name);
    if (!sprite) {
        throw BadValue(fmt::format("there is no sprite \"{}\"", name));
    }
    return sprite;
}

void Sprites::Check(Sprite sprite) {
    SpriteArt::Of(sprite).Paint(nullptr);
}

} // namespace qa

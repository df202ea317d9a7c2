/*
 * Reads the id off a sprite's definition, and parses an id into a sprite, where `Get` throws for
 * an unknown one.
 */
#include "engine/ui/graphics/Sprite.h"

#include "engine/content/Element.h"
#include "engine/ui/graphics/Sprites.h"

namespace qa {

std::string_view Sprite::Name() const {
    return _definition != nullptr ? _definition->Value("id") : std::string_view();
}

void ParseText(std::string_view text, Sprite& value) {
    value = text.empty() ? Sprite() : Resolve<Sprites>().Get(text);
}

} // namespace qa

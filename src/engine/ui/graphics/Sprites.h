#pragma once

#include <string_view>

#include "engine/object/Inject.h"
#include "engine/ui/graphics/Sprite.h"

namespace qa {

class ContentLibrary;

/// The `<sprite>` definitions of the content folder. Nothing is painted until it is drawn, so this needs no display.
class Sprites {
public:
    static constexpr std::string_view Kind = "sprite";

    /// Empty for an unknown name. Letter case matters.
    Sprite Find(std::string_view name) const;
    /// Throws `BadValue` for an unknown name.
    Sprite Get(std::string_view name) const;
    /// Throws `ContentError` for a mistake in the definition. It paints all but models, so it is for checks, not play.
    static void Check(Sprite sprite);

private:
    Inject<ContentLibrary> _content;
};

} // namespace qa

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Math.h"
#include "engine/ui/graphics/Sprite.h"

namespace qa {

/// A character, or an inline sprite that stands in the place of one.
struct RichCharacter {
    char32_t code = 0;
    Sprite sprite;
    std::optional<Color> color; ///< Without one it has the label's colour.
};

/// A UTF-8 text with its tags worked out:
/// - `<color=#rrggbb>` holds up to its `</color>` or the end, and nests. It may also be `#rgb`, `#rrggbbaa` or a name,
///   which the palette has as "text-name" or as it stands;
/// - `<sprite name=Hard>` is a picture the height of the line.
///
/// Any other tag, and one that names no colour or sprite, stays as it was typed.
class RichText {
public:
    explicit RichText(std::string_view text);

    const std::vector<RichCharacter>& Characters() const { return _characters; }
    /// Without tags, and with a sprite as "[Name]".
    std::string Plain() const;

private:
    /// `tag` is what stands between the brackets. False when it is none of ours.
    bool ApplyTag(std::string_view tag, std::vector<Color>& colors);

    std::vector<RichCharacter> _characters;
};

} // namespace qa

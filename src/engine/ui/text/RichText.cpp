/*
 * Reads a tagged string from left to right into a flat list of characters and sprites, each
 * character with the colour that is innermost at its place. The constructor owns the stack of open
 * colours, and ApplyTag pushes and pops it. What ApplyTag refuses is read as ordinary characters.
 */
#include "engine/ui/text/RichText.h"

#include "engine/content/ContentLibrary.h"
#include "engine/object/Inject.h"
#include "engine/object/Strings.h"
#include "engine/ui/graphics/Sprites.h"
#include "engine/ui/text/Utf8.h"

namespace qa {

namespace {

/// The value of a tag such as `color="red"` whose start is `key`, without its quotes.
std::optional<std::string_view> ValueAfter(std::string_view tag, std::string_view key) {
    if (!tag.starts_with(key)) {
        return std::nullopt;
    }
    const std::string_view value = Trim(tag.substr(key.size()));
    // The size is checked so that a lone quote does not pass for both the opening and the closing
    // one.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ParseTagColor(std::string_view text) {
    const ContentLibrary& content = Resolve<ContentLibrary>();
    if (text.size() == 4 && text.front() == '#') {
        // Each digit is doubled: #f80 is looked up as #ff8800.
        return content.ParseColor(std::string{'#', text[1], text[1], text[2], text[2], text[3], text[3]});
    }
    // A plain name such as "green" may need another shade to be readable than it has on a lawn.
    const std::optional<Color> forText = content.ParseColor("text-" + std::string(text));
    return forText ? forText : content.ParseColor(text);
}

std::optional<Color> Innermost(const std::vector<Color>& colors) {
    return colors.empty() ? std::nullopt : std::optional(colors.back());
}

} // namespace

RichText::RichText(std::string_view text) {
    // Enough for the whole text, as each entry uses up at least one byte of it.
    _characters.reserve(text.size());
    std::vector<Color> colors;
    while (!text.empty()) {
        const std::size_t tagEnd = text.front() == '<' ? text.find('>') : std::string_view::npos;
        // A refused tag gives up only its opening bracket. The rest is read again, so a good tag
        // that begins before the same closing bracket still counts.
        if (tagEnd != std::string_view::npos && ApplyTag(text.substr(1, tagEnd - 1), colors)) {
            text.remove_prefix(tagEnd + 1);
        } else if (const char32_t code = TakeCharacter(text); code != U'\r') {
            // Lines wrap only at spaces, so a tab becomes one.
            _characters.push_back({.code = code == U'\t' ? U' ' : code, .color = Innermost(colors)});
        }
    }
}

bool RichText::ApplyTag(std::string_view tag, std::vector<Color>& colors) {
    if (tag == "/color") {
        // A closing tag with nothing open is swallowed without effect.
        if (!colors.empty()) {
            colors.pop_back();
        }
        return true;
    }
    if (const std::optional<std::string_view> value = ValueAfter(tag, "color=")) {
        const std::optional<Color> color = ParseTagColor(*value);
        if (color) {
            colors.push_back(*color);
        }
        return color.has_value();
    }
    const std::optional<std::string_view> name = ValueAfter(tag, "sprite name=");
    const Sprite sprite = name ? Resolve<Sprites>().Find(*name) : Sprite();
    if (sprite) {
        // The code stays 0, so line breaking takes a sprite for part of a word, neither a space
        // nor a newline.
        _characters.push_back({.sprite = sprite});
    }
    return static_cast<bool>(sprite);
}

std::string RichText::Plain() const {
    std::string plain;
    for (const RichCharacter& character : _characters) {
        if (character.sprite) {
            plain.append("[").append(character.sprite.Name()).append("]");
        } else {
            AppendCharacter(plain, character.code);
        }
    }
    return plain;
}

} // namespace qa

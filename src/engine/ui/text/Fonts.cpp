#include "engine/ui/text/Fonts.h"

#include <fmt/core.h>

#include "engine/ui/text/FontFile.h"

namespace qa {

namespace {

/// Any size serves to learn whether a file can be read.
constexpr int TriedPixelsPerEm = 16;

} // namespace

FontPaths FontPaths::Installed() {
    return {.black = QA_FONT_BLACK, .medium = QA_FONT_MEDIUM, .emoji = QA_FONT_EMOJI};
}

Fonts::Fonts(FontPaths paths) : _paths(std::move(paths)) {
    for (const std::filesystem::path* path : {&_paths.black, &_paths.medium, &_paths.emoji}) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(*path, error)) {
            throw FontError(fmt::format("The font {} is missing: run scripts/setup to install it.", path->string()));
        }
        // Or a broken file would be reported at every label, in every frame.
        const FontFile tried(*path, TriedPixelsPerEm);
    }
}

Font& Fonts::Get(FontFace face) {
    const bool isBlack = face == FontFace::Black;
    std::optional<Font>& font = isBlack ? _black : _medium;
    return font ? *font : font.emplace(isBlack ? _paths.black : _paths.medium);
}

} // namespace qa

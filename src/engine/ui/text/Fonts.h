#pragma once

#include <filesystem>
#include <optional>

#include "engine/ui/text/Font.h"

namespace qa {

struct FontPaths {
    /// Where the fonts were found when the game was built.
    static FontPaths Installed();

    std::filesystem::path black;
    std::filesystem::path medium;
    std::filesystem::path emoji;
};

/// The game's typefaces, each opened on first use. They need no display.
class Fonts {
public:
    /// Throws `FontError` when a file is missing or cannot be read, so that the game stops at once and not at its first
    /// label.
    explicit Fonts(FontPaths paths);

    Font& Get(FontFace face);
    const std::filesystem::path& EmojiPath() const { return _paths.emoji; }

private:
    FontPaths _paths;
    std::optional<Font> _black;
    std::optional<Font> _medium;
};

} // namespace qa

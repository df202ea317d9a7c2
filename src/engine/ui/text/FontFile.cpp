/*
 * Opens one font at one pixel size through SDL_ttf and keeps the library initialised for as long
 * as the font lives.
 */
#include "engine/ui/text/FontFile.h"

#include <fmt/core.h>

#include "engine/ui/text/Font.h"

namespace qa {

FontFile::FontFile(const std::filesystem::path& path, int pixelsPerEm) {
    if (TTF_Init() != 0) {
        throw FontError(fmt::format("Fonts cannot be used: {}", TTF_GetError()));
    }
    _font = TTF_OpenFont(path.c_str(), pixelsPerEm);
    if (_font == nullptr) {
        // Copied before TTF_Quit, because the pointer leads into a buffer that belongs to the
        // library.
        const std::string reason = TTF_GetError();
        TTF_Quit();
        throw FontError(fmt::format("The font {} cannot be read: {}", path.string(), reason));
    }
    TTF_SetFontHinting(_font, TTF_HINTING_NONE);
}

FontFile::~FontFile() {
    TTF_CloseFont(_font);
    TTF_Quit();
}

} // namespace qa

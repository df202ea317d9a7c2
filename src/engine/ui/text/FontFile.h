#pragma once

#include <filesystem>
#include <memory>

#include <SDL_ttf.h>

// For the sources that talk to SDL; no other header includes this one.

namespace qa {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// A font, open at one size.
class FontFile {
public:
    /// Throws `FontError`.
    FontFile(const std::filesystem::path& path, int pixelsPerEm);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    TTF_Font* Get() const { return _font; }

private:
    TTF_Font* _font = nullptr;
};

} // namespace qa

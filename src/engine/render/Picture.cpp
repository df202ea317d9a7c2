/*
 * Turns colours into bytes, lays one picture over another and writes a picture as a PNG file.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

namespace qa {

Pixel ToPixel(Color color) {
    // Clamping keeps the bytes from overflowing, and the added half rounds: 0.5 gives 128, not
    // 127.
    return Pixel(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0F, 1.0F) * 255.0F + 0.5F);
}

void Picture::Paste(const Picture& other, int left, int top) {
    // Only the overlap is visited: with `left` at -3, x starts at 0 and reads column 3 of `other`.
    for (int y = std::max(top, 0); y < std::min(top + other.height, height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + other.width, width); ++x) {
            const Vec4 above = Vec4(other.At(x - left, y - top)) / 255.0F;
            const Vec4 below = Vec4(At(x, y)) / 255.0F;
            // Half opaque over half opaque gives 0.75, and the upper colour then weighs 0.5 /
            // 0.75, two thirds. Where both are clear the weight would be 0 / 0, so the pixel
            // stays.
            const float alpha = Lerp(below.a, 1.0F, above.a);
            if (alpha > 0) {
                const Vec4 mixed = Lerp(below, above, above.a / alpha);
                At(x, y) = ToPixel({mixed.r, mixed.g, mixed.b, alpha});
            }
        }
    }
}

// The surface borrows the pixels, and freeing it leaves them in place.
void Picture::SavePng(const std::filesystem::path& path) const {
    constexpr int PixelBytes = sizeof(Pixel);
    // SDL only reads the pixels, but has no surface of constant ones.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, PixelBytes * CHAR_BIT,
                                           width * PixelBytes, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write the picture {}: {}", path.string(), SDL_GetError()));
    }
}

} // namespace qa

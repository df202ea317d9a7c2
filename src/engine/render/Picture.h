#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/object/Math.h"

namespace qa {

/// A width and a height in pixels.
using PixelSize = glm::ivec2;
/// Red, green, blue and opacity. The colour is not multiplied by the opacity.
using Pixel = glm::u8vec4;

Pixel ToPixel(Color color);

/// Pixels in memory, row by row from the top.
struct Picture {
    Picture() = default;
    Picture(int columns, int rows, Pixel fill = Pixel(0))
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Lays `other` over this picture with its top left corner at `left`, `top`.
    void Paste(const Picture& other, int left, int top);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace qa

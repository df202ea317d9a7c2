/*
 * Crops, shrinks, tints and layers pictures in floating point, and turns them into bytes at the
 * end. Colour stays multiplied by opacity throughout, which lets pixels be averaged and layered by
 * plain sums. `Get` gives clear pixels outside the picture, and cutting, halving and sampling rely
 * on that at the edges.
 */
#include "engine/ui/graphics/Raster.h"

namespace qa {

namespace {

constexpr float FullByte = 255;

} // namespace

Raster::Raster(const Picture& picture) : _size(picture.width, picture.height) {
    _pixels.reserve(picture.pixels.size());
    for (const Pixel pixel : picture.pixels) {
        const Vec4 color = Vec4(pixel) / FullByte;
        _pixels.emplace_back(Vec3(color) * color.a, color.a);
    }
}

Vec4 Raster::Get(int x, int y) const {
    const bool inside = x >= 0 && y >= 0 && x < _size.x && y < _size.y;
    return inside ? _pixels[static_cast<std::size_t>(y) * _size.x + x] : Vec4(0);
}

Raster Raster::Cut(PixelSize corner, PixelSize size) const {
    Raster part(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            part.At(x, y) = Get(corner.x + x, corner.y + y);
        }
    }
    return part;
}

Raster Raster::Trimmed() const {
    // Both start inverted and `max` is exclusive. If no pixel shows, the difference is negative
    // and the clamp below gives an empty raster.
    PixelSize min = _size;
    PixelSize max(0);
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            if (Get(x, y).a > 0) {
                min = glm::min(min, {x, y});
                max = glm::max(max, {x + 1, y + 1});
            }
        }
    }
    return Cut(min, glm::max(max - min, 0));
}

Raster Raster::Halved() const {
    // Rounds up, so a width of 5 becomes 3, and the last column is averaged with clear pixels.
    Raster half((_size + 1) / 2);
    for (int y = 0; y < _size.y; y += 2) {
        for (int x = 0; x < _size.x; x += 2) {
            half.At(x / 2, y / 2) = (Get(x, y) + Get(x + 1, y) + Get(x, y + 1) + Get(x + 1, y + 1)) / 4.0F;
        }
    }
    return half;
}

void Raster::Recolor(Color tint, float greyscale) {
    for (Vec4& pixel : _pixels) {
        // The tint's opacity scales all four channels, which keeps the colour premultiplied.
        pixel = Vec4(Greyed(pixel, greyscale) * Vec3(tint.r, tint.g, tint.b), pixel.a) * tint.a;
    }
}

void Raster::Draw(const Raster& other, Vec2 center, Vec2 size, float degrees) {
    const Vec2 step = Vec2(other._size) / size;
    // Halves first, as `Sample` blends only four pixels and would skip the rest. 400 pixels drawn
    // 50 wide give steps of 8, 4, 2 and then 1. A single pixel halves to itself, so it has to end
    // the recursion.
    if (std::min(std::abs(step.x), std::abs(step.y)) >= 2 && other._pixels.size() > 1) {
        Draw(other.Halved(), center, size, degrees);
        return;
    }
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    const glm::mat2 unturn(cos, sin, -sin, cos);
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            // Goes backward from the middle of each target pixel to a point in `other`, so no
            // target pixel is left out.
            const Vec4 over = other.Sample(unturn * (Vec2(x, y) + 0.5F - center) * step + Vec2(other._size) / 2.0F);
            At(x, y) = over + At(x, y) * (1 - over.a);
        }
    }
}

Vec4 Raster::Sample(Vec2 point) const {
    if (point.x < -1 || point.y < -1 || glm::any(glm::greaterThan(point, Vec2(_size + 1)))) {
        return Vec4(0);
    }
    // Pixel middles lie at halves: 2.25 falls between pixels 1 and 2 with a share of 0.75.
    const PixelSize at(glm::floor(point - 0.5F));
    const Vec2 share = point - 0.5F - Vec2(at);
    return glm::mix(glm::mix(Get(at.x, at.y), Get(at.x + 1, at.y), share.x),
                    glm::mix(Get(at.x, at.y + 1), Get(at.x + 1, at.y + 1), share.x), share.y);
}

std::vector<Pixel> Raster::ToBytes() const {
    std::vector<Pixel> bytes;
    bytes.reserve(_pixels.size());
    for (const Vec4& pixel : _pixels) {
        // Adding a half makes the cut to whole bytes round: 0.5 becomes 128.
        bytes.emplace_back(glm::clamp(pixel, 0.0F, 1.0F) * FullByte + 0.5F);
    }
    return bytes;
}

} // namespace qa

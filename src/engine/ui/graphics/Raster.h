#pragma once

#include <vector>

#include "engine/render/Picture.h"

namespace qa {

/// A picture being worked on: rows from the top, with the colour multiplied by the opacity, so that it can be scaled
/// and layered without dark fringes.
class Raster {
public:
    Raster() = default;
    explicit Raster(PixelSize size) : _size(size), _pixels(static_cast<std::size_t>(size.x) * size.y, Vec4(0)) {}
    explicit Raster(const Picture& picture);

    PixelSize Size() const { return _size; }
    Vec4& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _size.x + x]; }
    /// Clear outside the picture.
    Vec4 Get(int x, int y) const;

    /// The rectangle of `size` whose top left corner is `corner`; it may reach outside.
    Raster Cut(PixelSize corner, PixelSize size) const;
    /// Without its clear margins.
    Raster Trimmed() const;
    Raster Halved() const;

    /// Takes the colour out by the share `greyscale`, then multiplies by `tint`.
    void Recolor(Color tint, float greyscale);
    /// Lays `other` over this, stretched to `size` (negative: mirrored) and turned anticlockwise about `center`.
    void Draw(const Raster& other, Vec2 center, Vec2 size, float degrees);

    /// Still multiplied by the opacity.
    std::vector<Pixel> ToBytes() const;

private:
    Vec4 Sample(Vec2 point) const;

    PixelSize _size{0};
    std::vector<Vec4> _pixels;
};

/// The colour's grey, mixed in by `share`.
inline Vec3 Greyed(Vec3 color, float share) {
    constexpr Vec3 Brightness{0.299F, 0.587F, 0.114F};
    return glm::mix(color, Vec3(glm::dot(color, Brightness)), share);
}

} // namespace qa

#include "engine/ui/graphics/DrawList.h"

#include <algorithm>
#include <numbers>

#include "engine/ui/graphics/SpriteAtlas.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace qa {

namespace {

/// The corners of a quad about its centre, in the order of radii: clockwise from the top left.
constexpr std::array<Vec2, DrawList::CornersPerQuad> CornerSigns{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
/// Pixels around a shape into which its smooth edge reaches.
constexpr float EdgePixels = 1;
/// Sprites are read from a finer level than is safe, because icons look crisper so.
constexpr float MipBias = -0.6F;
constexpr float SmallestScale = 1e-5F;

Vec4 FitRadii(Vec4 radii, Vec2 halfSize) {
    return glm::clamp(radii, 0.0F, std::min(halfSize.x, halfSize.y));
}

glm::mat2 Turn(float degrees) {
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    return {cos, sin, -sin, cos};
}

/// Square plates end on whole pixels, so that two of them meet without a seam.
bool HasHardEdge(const Quad& quad, const glm::mat2& axes, Vec2 halfPixels) {
    const bool isUpright = std::abs(axes[0].y) < SmallestScale && std::abs(axes[1].x) < SmallestScale;
    const bool isSquare = quad.radii == Vec4(0) && quad.border <= 0 && quad.softness <= 0 && quad.sweep >= 1;
    return isUpright && isSquare && !quad.sprite && std::min(halfPixels.x, halfPixels.y) > 2 * EdgePixels;
}

} // namespace

void DrawList::Begin(Vec2 screenPixels) {
    _vertices.clear();
    _batches.clear();
    _screenPixels = screenPixels;
    _scope = {.clipMax = screenPixels};
    SetSpace(Mat4(1));
}

void DrawList::SetSpace(const Mat4& toPixels) {
    _axes = glm::mat2(toPixels);
    _origin = toPixels[3];
    _pixelsPerUnit = std::sqrt(std::abs(glm::determinant(_axes)));
}

bool DrawList::ClipTo(Vec2 center, Vec2 size, Vec4 radii) {
    const Bounds outer{_scope.clipMin, _scope.clipMax};
    const Bounds inner = BoundsOf(center, size);
    const Bounds both{glm::max(outer.min, inner.min), glm::min(outer.max, inner.max)};
    if (both.min.x >= both.max.x || both.min.y >= both.max.y) {
        return false;
    }
    // A corner stays round only where the other rectangle has not cut it off.
    const Vec4 innerRadii = FitRadii(radii * _pixelsPerUnit, (inner.max - inner.min) / 2.0F);
    for (int i = 0; i < CornersPerQuad; ++i) {
        const auto cornerOf = [&](const Bounds& box) {
            return glm::mix(box.min, box.max, glm::greaterThan(CornerSigns[i], Vec2(0)));
        };
        const auto leftOf = [&](const Bounds& box, float radius) {
            return std::max(radius - glm::distance(cornerOf(box), cornerOf(both)), 0.0F);
        };
        _scope.clipRadii[i] = std::max(leftOf(outer, _scope.clipRadii[i]), leftOf(inner, innerRadii[i]));
    }
    _scope.clipMin = both.min;
    _scope.clipMax = both.max;
    return true;
}

bool DrawList::IsVisible(Vec2 center, Vec2 size) const {
    return _pixelsPerUnit > SmallestScale && IsVisible(BoundsOf(center, size));
}

Vec2 DrawList::FitSprite(Sprite sprite, Vec2 room) {
    const Vec2 size = _sprites.Get(sprite).size;
    return size * std::min(room.x / size.x, room.y / size.y);
}

void DrawList::Add(const Quad& quad) {
    const bool isClear = quad.color.a <= 0 && quad.border <= 0;
    if (isClear || quad.size.x <= 0 || quad.size.y <= 0 || _pixelsPerUnit <= SmallestScale) {
        return;
    }
    const glm::mat2 axes = (quad.rotation == 0 ? _axes : _axes * Turn(quad.rotation)) / _pixelsPerUnit;
    const Vec2 center = _axes * quad.center + _origin;
    const Vec2 half = quad.size * _pixelsPerUnit / 2.0F;
    const float softness = std::max(quad.softness * _pixelsPerUnit, EdgePixels);
    const bool isHard = HasHardEdge(quad, axes, half);
    const Vec2 reach = isHard ? half : half + softness / 2;

    UiVertex vertex{.look = {UiVertex::Plate, 0, quad.sweep < 1 ? quad.sweep * 2 * std::numbers::pi_v<float> : 0,
                             quad.greyscale ? 1 : _scope.greyscale},
                    .shape = {half, isHard ? 0 : softness, quad.border * _pixelsPerUnit},
                    .radii = FitRadii(quad.radii * _pixelsPerUnit, half),
                    .borderColor = Shade(quad.borderColor)};
    const SpriteAtlas::Region* region = quad.sprite ? &_sprites.Get(quad.sprite) : nullptr;
    if (region != nullptr) {
        const Vec2 texelsPerPixel = region->size * quad.spritePart / (2.0F * half);
        vertex.look.x = UiVertex::Picture;
        vertex.look.y = std::log2(std::max(texelsPerPixel.x, texelsPerPixel.y)) + MipBias;
    }
    Corners corners;
    for (int i = 0; i < CornersPerQuad; ++i) {
        const Vec2 local = CornerSigns[i] * reach;
        vertex.place = {center + axes * local, local};
        vertex.color = Shade(local.y > 0 ? quad.color : quad.color * quad.gradient);
        if (region != nullptr) {
            const Vec2 share = (local / half + 1.0F) / 2.0F * quad.spritePart;
            vertex.uv = glm::mix(region->uvAtBottomLeft, region->uvAtTopRight, share);
        }
        corners[i] = vertex;
    }
    Push(corners, region != nullptr ? region->page : NoPage);
}

void DrawList::Add(const GlyphQuad& glyph) {
    const GlyphAtlas::Glyph& field = _glyphs.Get(glyph.face, glyph.character);
    if (field.min == field.max) {
        return;
    }
    const float pixelsPerEm = glyph.fontSize * _pixelsPerUnit;
    // Only as much of the field's margin is drawn as the outline and the smooth edge reach into.
    const float unusedEms = DistanceField::Reach - glyph.growth / glyph.fontSize - EdgePixels / pixelsPerEm;
    const Vec2 inset = std::max(unusedEms, 0.0F) / (field.max - field.min);

    UiVertex vertex{.color = Shade(glyph.color),
                    .look = {UiVertex::Glyph, 0, 0, _scope.greyscale},
                    .shape = {2 * DistanceField::Reach * pixelsPerEm, glyph.growth * _pixelsPerUnit, 0, 0}};
    Corners corners;
    for (int i = 0; i < CornersPerQuad; ++i) {
        const Vec2 share = 0.5F + CornerSigns[i] * (0.5F - inset);
        vertex.place = {_axes * (glyph.origin + glm::mix(field.min, field.max, share) * glyph.fontSize) + _origin, 0,
                        0};
        vertex.uv = glm::mix(field.uvAtMin, field.uvAtMax, share);
        corners[i] = vertex;
    }
    Push(corners, NoPage);
}

DrawList::Bounds DrawList::BoundsOf(Vec2 center, Vec2 size) const {
    const Vec2 middle = _axes * center + _origin;
    const Vec2 half = (glm::abs(_axes[0]) * size.x + glm::abs(_axes[1]) * size.y) / 2.0F;
    return {middle - half, middle + half};
}

Vec4 DrawList::Shade(Color color) const {
    return Vec4(color.r, color.g, color.b, 1) * Clamp01(color.a * _scope.opacity);
}

bool DrawList::IsVisible(const Bounds& bounds) const {
    return bounds.max.x > _scope.clipMin.x && bounds.max.y > _scope.clipMin.y && bounds.min.x < _scope.clipMax.x &&
           bounds.min.y < _scope.clipMax.y;
}

bool DrawList::IsCutByClip(const Bounds& bounds) const {
    const Vec4 radii = _scope.clipRadii;
    const float radius = std::max({radii.x, radii.y, radii.z, radii.w});
    if (radius == 0 && _scope.clipMin == Vec2(0) && _scope.clipMax == _screenPixels) {
        return false;
    }
    return glm::any(glm::lessThan(bounds.min, _scope.clipMin + radius)) ||
           glm::any(glm::greaterThan(bounds.max, _scope.clipMax - radius));
}

void DrawList::Push(Corners& corners, int page) {
    Bounds bounds{corners[0].place, corners[0].place};
    for (const UiVertex& corner : corners) {
        bounds = {glm::min(bounds.min, Vec2(corner.place)), glm::max(bounds.max, Vec2(corner.place))};
    }
    if (!IsVisible(bounds)) {
        return;
    }
    if (IsCutByClip(bounds)) {
        const Vec2 half = (_scope.clipMax - _scope.clipMin) / 2.0F;
        for (UiVertex& corner : corners) {
            corner.clip = {_scope.clipMin + half, half};
            corner.clipRadii = FitRadii(_scope.clipRadii, half);
        }
    }
    const auto takes = [page](const Batch& batch) {
        return page == NoPage || batch.page == NoPage || batch.page == page;
    };
    if (_batches.empty() || !takes(_batches.back())) {
        _batches.push_back({.firstQuad = static_cast<int>(_vertices.size()) / CornersPerQuad});
    }
    Batch& batch = _batches.back();
    batch.page = std::max(batch.page, page);
    ++batch.quadCount;
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
}

} // namespace qa

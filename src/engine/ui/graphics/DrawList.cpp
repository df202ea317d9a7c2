/*
 * Turns quads and glyphs from a widget's units into vertices in pixels, grouped into batches for
 * the GPU. `Begin` starts a frame; `SetSpace` and the scope then have to be set before each `Add`,
 * which reads both to place, fade and clip its quad. `Push` stands at the end of every path: it
 * drops what lies outside the clip, attaches the clip where it cuts, and joins or opens a batch.
 * Large upright plates take a detour through `PushPlate`, which splits off their plain inside.
 * Since y grows upward, the top left corner is (min.x, max.y).
 */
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
// Serves twice: a space scaled below this draws nothing, and axes that lean by less count as
// upright.
constexpr float SmallestScale = 1e-5F;
/// From this share of the screen on, the inside of a plate is worth a draw call of its own. A software renderer runs
/// every branch of the full shader for every pixel, and is seven times as fast with the flat one.
constexpr float LargePlate = 0.04F;
/// How far a round corner cuts into its rectangle along the diagonal, in radii and on each axis.
constexpr float CornerBite = 0.3F;

float Largest(Vec4 values) {
    return std::max({values.x, values.y, values.z, values.w});
}

Vec2 CornerOf(Vec2 min, Vec2 max, int corner) {
    return glm::mix(min, max, glm::greaterThan(CornerSigns[corner], Vec2(0)));
}

// A radius ends at half the shorter side: radii of 20 on a plate of 40 by 10 become 5, which makes
// round ends.
Vec4 FitRadii(Vec4 radii, Vec2 halfSize) {
    return glm::clamp(radii, 0.0F, std::min(halfSize.x, halfSize.y));
}

glm::mat2 Turn(float degrees) {
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    return {cos, sin, -sin, cos};
}

// Only the off-diagonal terms are tested, so a half turn or a mirrored plate passes too, while a
// quarter turn does not.
bool IsUprightPlate(const Quad& quad, const glm::mat2& axes) {
    return !quad.sprite && quad.sweep >= 1 && std::abs(axes[0].y) < SmallestScale &&
           std::abs(axes[1].x) < SmallestScale;
}

/// Square plates end on whole pixels, so that two of them meet without a seam.
bool HasHardEdge(const Quad& quad, Vec2 halfPixels) {
    // The shorter side has to be over 4 pixels. A hard edge on a hairline could fall between the
    // middles of pixels and make it vanish.
    const bool isSquare = quad.radii == Vec4(0) && quad.border <= 0 && quad.softness <= 0;
    return isSquare && std::min(halfPixels.x, halfPixels.y) > 2 * EdgePixels;
}

} // namespace

void DrawList::Begin(Vec2 screenPixels) {
    _vertices.clear();
    _batches.clear();
    _screenPixels = screenPixels;
    // The clip starts as the whole screen, which `IsClipped` takes for no clip. The other members
    // fall back to their defaults: opaque, coloured and without round corners.
    _scope = {.clipMax = screenPixels};
    SetSpace(Mat4(1));
}

void DrawList::SetSpace(const Mat4& toPixels) {
    _axes = glm::mat2(toPixels);
    _origin = toPixels[3];
    // The geometric mean of both scales: axes stretched by 2 and 8 give 4. The uneven rest stays
    // in the axes that `Add` divides by it.
    _pixelsPerUnit = std::sqrt(std::abs(glm::determinant(_axes)));
}

// A turned rectangle clips by its upright bounds. The scope only gets narrower here, so a caller
// who wants the wider one back has to keep a copy. On false it is left untouched.
bool DrawList::ClipTo(Vec2 center, Vec2 size, Vec4 radii) {
    const Bounds outer{_scope.clipMin, _scope.clipMax};
    const Bounds inner = BoundsOf(center, size);
    const Bounds both{glm::max(outer.min, inner.min), glm::min(outer.max, inner.max)};
    if (both.min.x >= both.max.x || both.min.y >= both.max.y) {
        return false;
    }
    // A corner stays round only where the other rectangle has not cut it off.
    const Vec4 innerRadii = FitRadii(radii * _pixelsPerUnit, (inner.max - inner.min) / 2.0F);
    // With a radius of 20, a corner moved 5 pixels by the cut keeps 15, and one moved 25 pixels
    // becomes square. Where both rectangles share a corner, the larger radius wins.
    for (int i = 0; i < CornersPerQuad; ++i) {
        const auto leftOf = [&](const Bounds& box, float radius) {
            return std::max(radius - glm::distance(CornerOf(box.min, box.max, i), CornerOf(both.min, both.max, i)),
                            0.0F);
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

// A sprite of 200 by 100 in a room of 50 by 50 is scaled by min(0.25, 0.5) to 50 by 25.
Vec2 DrawList::FitSprite(Sprite sprite, Vec2 room) {
    const Vec2 size = _sprites.Get(sprite).size;
    return size * std::min(room.x / size.x, room.y / size.y);
}

void DrawList::Add(const Quad& quad) {
    const bool isClear = quad.color.a <= 0 && quad.border <= 0;
    // A clear plate with a border is still drawn. The scale is tested here because the axes are
    // divided by it next.
    if (isClear || quad.size.x <= 0 || quad.size.y <= 0 || _pixelsPerUnit <= SmallestScale) {
        return;
    }
    // The quad turns in the widget's space first and then follows the widget's axes. The division
    // takes the scale out of them, since `half` already holds it.
    const glm::mat2 axes = (quad.rotation == 0 ? _axes : _axes * Turn(quad.rotation)) / _pixelsPerUnit;
    const Vec2 center = _axes * quad.center + _origin;
    const Vec2 half = quad.size * _pixelsPerUnit / 2.0F;
    const float softness = std::max(quad.softness * _pixelsPerUnit, EdgePixels);
    const bool isUprightPlate = IsUprightPlate(quad, axes);
    const bool isHard = isUprightPlate && HasHardEdge(quad, half);
    // Half of the fade lies outside the shape, so the quad is drawn larger by that much, while
    // `shape` keeps the true half size.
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
        // A sprite 256 texels wide on 64 pixels has 4 texels per pixel, so level 2, less the bias
        // 1.4. The axis that shrinks more decides.
        vertex.look.y = std::log2(std::max(texelsPerPixel.x, texelsPerPixel.y)) + MipBias;
    }
    Corners corners;
    for (int i = 0; i < CornersPerQuad; ++i) {
        const Vec2 local = CornerSigns[i] * reach;
        vertex.place = {center + axes * local, local};
        vertex.color = Shade(local.y > 0 ? quad.color : quad.color * quad.gradient);
        if (region != nullptr) {
            // Runs slightly past 0 and 1 on an enlarged quad: with a half size of 50 and a reach
            // of 50.5 it ends at 1.005. So the sprite keeps its size inside the soft edge.
            const Vec2 share = (local / half + 1.0F) / 2.0F * quad.spritePart;
            vertex.uv = glm::mix(region->uvAtBottomLeft, region->uvAtTopRight, share);
        }
        corners[i] = vertex;
    }
    // A flat draw shows nothing but the corners' colours, so a plate that is to be greyed cannot
    // be split.
    if (isUprightPlate && vertex.look.w == 0) {
        PushPlate(corners);
    } else {
        Push(corners, region != nullptr ? region->page : NoPage);
    }
}

void DrawList::Add(const GlyphQuad& glyph) {
    const GlyphAtlas::Glyph& field = _glyphs.Get(glyph.face, glyph.character);
    // An empty field has nothing to draw, and its size is a divisor below.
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
        // Runs from `inset` to 1 - `inset`. Place and uv use the same share, so trimming the
        // margin does not shift the character.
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
    // The absolute axes give the upright box around a turned rectangle: a square of 10 turned by
    // 45 degrees is about 14.1 wide.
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

bool DrawList::IsClipped() const {
    return _scope.clipMin != Vec2(0) || _scope.clipMax != _screenPixels || _scope.clipRadii != Vec4(0);
}

// Cautious: the clip is shrunk by its largest radius on all sides. With a radius of 10 and a clip
// from 0 to 100, a quad within 10 to 90 goes without clip data.
bool DrawList::IsCutByClip(const Bounds& bounds) const {
    const float radius = Largest(_scope.clipRadii);
    return IsClipped() && (glm::any(glm::lessThan(bounds.min, _scope.clipMin + radius)) ||
                           glm::any(glm::greaterThan(bounds.max, _scope.clipMax - radius)));
}

DrawList::Bounds DrawList::BoundsOf(const Corners& corners) {
    Bounds bounds{corners[0].place, corners[0].place};
    for (const UiVertex& corner : corners) {
        bounds = {glm::min(bounds.min, Vec2(corner.place)), glm::max(bounds.max, Vec2(corner.place))};
    }
    return bounds;
}

// Place on the screen and place within the plate are interpolated together, so a piece still knows
// where it lies in the whole shape. Colour changes only from top to bottom, hence `share.y`.
DrawList::Corners DrawList::PartOf(const Corners& corners, const Bounds& part) {
    const UiVertex& from = corners[0];
    const UiVertex& opposite = corners[2];
    Corners piece = corners;
    for (int i = 0; i < CornersPerQuad; ++i) {
        const Vec2 point = CornerOf(part.min, part.max, i);
        const Vec2 share = (point - Vec2(from.place)) / Vec2(opposite.place - from.place);
        piece[i].place = glm::mix(from.place, opposite.place, Vec4(share, share));
        piece[i].color = glm::mix(from.color, opposite.color, share.y);
    }
    return piece;
}

DrawList::Bounds DrawList::InteriorOf(const Corners& corners) const {
    const Bounds whole = BoundsOf(corners);
    const float softness = corners[0].shape.z;
    const float border = corners[0].shape.w;
    // An arc's middle lies 1 - 1/√2, about 0.293 radii, inside its corner. A radius of 20,
    // softness 1 and border 2 give 6 + 1 + 2 + 1 = 10 pixels. Softness 0 means a hard plate, which
    // has neither radius nor border.
    const float rim = softness > 0 ? Largest(corners[0].radii) * CornerBite + softness + border + EdgePixels : 0;
    const float clipRim = IsClipped() ? Largest(_scope.clipRadii) * CornerBite + EdgePixels : 0;
    return {glm::round(glm::max(whole.min + rim, _scope.clipMin + clipRim)),
            glm::round(glm::min(whole.max - rim, _scope.clipMax - clipRim))};
}

void DrawList::PushPlate(const Corners& corners) {
    const Bounds inner = InteriorOf(corners);
    // Without the clamp, two negative extents would multiply to a positive share.
    const Vec2 share = glm::max(inner.max - inner.min, 0.0F) / _screenPixels;
    if (share.x * share.y < LargePlate) {
        Push(corners, NoPage);
        return;
    }
    const Bounds whole = BoundsOf(corners);
    // Nothing far outside the clip is worth a strip. The extra pixel lets `Push` still see that
    // the clip cuts the strip.
    const Bounds outer{glm::max(whole.min, _scope.clipMin - EdgePixels),
                       glm::min(whole.max, _scope.clipMax + EdgePixels)};
    // Bottom and top run the full width, left and right fill the height between. No two overlap,
    // as a translucent plate would show twice there.
    for (const Bounds& strip :
         {Bounds{outer.min, {outer.max.x, inner.min.y}}, Bounds{{outer.min.x, inner.max.y}, outer.max},
          Bounds{{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
          Bounds{{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}}) {
        // A thinner one holds the middle of no pixel.
        if (glm::all(glm::greaterThan(strip.max - strip.min, Vec2(0.5F)))) {
            Push(PartOf(corners, strip), NoPage);
        }
    }
    // Pushed after the strips, so that these can share one batch instead of being parted by the
    // flat one.
    Push(PartOf(corners, inner), NoPage, true);
}

void DrawList::Push(Corners corners, int page, bool isFlat) {
    const Bounds bounds = BoundsOf(corners);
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
    // A batch without a page adopts the first one it meets. A small plate, a sprite of page 0 and
    // a glyph share a batch; a sprite of page 1 then opens another. Only the last batch is asked,
    // which keeps the drawing order.
    const auto takes = [&](const Batch& batch) {
        return batch.isFlat == isFlat && (page == NoPage || batch.page == NoPage || batch.page == page);
    };
    if (_batches.empty() || !takes(_batches.back())) {
        _batches.push_back({.isFlat = isFlat, .firstQuad = static_cast<int>(_vertices.size()) / CornersPerQuad});
    }
    Batch& batch = _batches.back();
    // `NoPage` is below every real page, so the maximum keeps the page whichever side has it.
    batch.page = std::max(batch.page, page);
    ++batch.quadCount;
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
}

} // namespace qa

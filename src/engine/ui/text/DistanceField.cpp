/*
 * Turns the coverage bitmap of a character into a smaller grid of bytes that tell how far each
 * texel lies from the outline. Of finds the inked pixels, adds a margin and seeds two grids of
 * squared distances, one to the inside and one to the outside. Spread makes both exact across the
 * whole grid, and TexelAt joins them into one signed depth per texel. Both must be spread before a
 * texel is read.
 */
#include "engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace qa {

namespace {

constexpr int PixelsPerTexel = static_cast<int>(Font::CoveragePixelsPerEm / DistanceField::TexelsPerEm);
constexpr int ReachInPixels = static_cast<int>(DistanceField::Reach * Font::CoveragePixelsPerEm);
// Large but finite: the difference of two such values in Crossing is 0, where infinities would
// give NaN.
constexpr float Far = 1e6F;
constexpr float FullByte = 255;

/// Squared distances on a grid.
class Grid {
public:
    Grid(glm::ivec2 size, float value) : _size(size), _cells(static_cast<std::size_t>(size.x) * size.y, value) {}

    float& At(glm::ivec2 cell) { return _cells[cell.y * _size.x + cell.x]; }

    /// Lowers each cell to the least of any cell's value plus the squared distance to it.
    void Spread() {
        // Squared distance is the sum of its x and y parts, so a pass over the columns followed by
        // one over the rows covers both directions.
        for (int x = 0; x < _size.x; ++x) {
            SpreadAlong(x, _size.x, _size.y);
        }
        for (int y = 0; y < _size.y; ++y) {
            SpreadAlong(y * _size.x, 1, _size.x);
        }
    }

private:
    /// One parabola of the lower envelope of a row or column, which is the lowest from `start` on.
    struct Parabola {
        float apex;
        float height;
        float start;
    };

    void SpreadAlong(int first, int stride, int count) {
        // The first start lies below any crossing that can occur, so the loop below never empties
        // the envelope.
        _envelope.assign(1, {0, _cells[first], -Far * Far});
        for (int i = 1; i < count; ++i) {
            Parabola next{static_cast<float>(i), _cells[first + i * stride], 0};
            // A parabola that is overtaken before its own start is nowhere the lowest and goes.
            // For cells 0, 9, 0 the second starts at 5, the third meets it at -3 and removes it,
            // then meets the first at 1. The cells become 0, 1, 0.
            while ((next.start = Crossing(_envelope.back(), next)) <= _envelope.back().start) {
                _envelope.pop_back();
            }
            _envelope.push_back(next);
        }
        auto lowest = _envelope.begin();
        for (int i = 0; i < count; ++i) {
            const auto position = static_cast<float>(i);
            while (lowest + 1 != _envelope.end() && (lowest + 1)->start < position) {
                ++lowest;
            }
            // The cells can be overwritten in place, because the envelope holds copies of their
            // old values.
            _cells[first + i * stride] = lowest->height + (position - lowest->apex) * (position - lowest->apex);
        }
    }

    static float Crossing(const Parabola& a, const Parabola& b) {
        // Solves for the position where both parabolas are equally high. The divisor is positive,
        // as `b` lies further along than `a`.
        return (b.height - a.height + b.apex * b.apex - a.apex * a.apex) / (2 * (b.apex - a.apex));
    }

    glm::ivec2 _size;
    std::vector<float> _cells;
    std::vector<Parabola> _envelope;
};

/// The pixels that a character touches, `max` included.
struct Ink {
    glm::ivec2 min;
    glm::ivec2 max;
};

Ink InkOf(const GlyphCoverage& coverage) {
    // Starts inside out, so that the first inked pixel sets both corners. Without ink max.x stays
    // at -1, which Of tests.
    Ink ink{{coverage.width, coverage.height}, {-1, -1}};
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            if (coverage.pixels[y * coverage.width + x] != 0) {
                ink = {glm::min(ink.min, {x, y}), glm::max(ink.max, {x, y})};
            }
        }
    }
    return ink;
}

/// A pixel that the edge crosses starts at the distance its coverage suggests, which keeps curves smooth.
void Seed(float covered, float& toInside, float& toOutside) {
    const float depth = covered - 0.5F;
    // A coverage of 0.3 lies 0.2 outside the edge: 0.04 to the inside, 0 to the outside. At 0.7 it
    // is the reverse.
    toInside = covered <= 0 ? Far : std::min(depth, 0.0F) * depth;
    toOutside = covered >= 1 ? Far : std::max(depth, 0.0F) * depth;
}

std::uint8_t TexelAt(glm::ivec2 texel, Grid& toInside, Grid& toOutside) {
    float depth = 0;
    for (int i = 0; i < PixelsPerTexel * PixelsPerTexel; ++i) {
        const glm::ivec2 pixel = texel * PixelsPerTexel + glm::ivec2(i % PixelsPerTexel, i / PixelsPerTexel);
        depth += std::sqrt(toOutside.At(pixel)) - std::sqrt(toInside.At(pixel));
    }
    depth /= PixelsPerTexel * PixelsPerTexel;
    // The edge maps to 128, a depth of the full reach to 255, and the same distance outside to 0;
    // beyond that the value is clamped.
    return static_cast<std::uint8_t>(std::lround(Clamp01(0.5F + depth / (2 * ReachInPixels)) * FullByte));
}

} // namespace

DistanceField DistanceField::Of(const GlyphCoverage& coverage) {
    const Ink ink = InkOf(coverage);
    if (ink.max.x < 0) {
        return {};
    }
    const glm::ivec2 corner = ink.min - ReachInPixels;
    DistanceField field;
    // The division rounds down and the 1 adds the texel that holds the last pixel. With a reach of
    // 8 and 4 pixels per texel, ink from 0 to 9 needs 26 pixels and gets 7 texels, which is 28.
    field.size = (ink.max - corner + ReachInPixels) / PixelsPerTexel + 1;
    // Pixel rows run downwards but `top` is measured upwards, hence the minus.
    field.topLeft = Vec2(coverage.left + corner.x, coverage.top - corner.y) / float{Font::CoveragePixelsPerEm};

    // These values say that everything is outside, which is what Seed gives for no coverage, so
    // only the inked part needs seeding.
    Grid toInside(field.size * PixelsPerTexel, Far);
    Grid toOutside(field.size * PixelsPerTexel, 0);
    for (int y = ink.min.y; y <= ink.max.y; ++y) {
        for (int x = ink.min.x; x <= ink.max.x; ++x) {
            const glm::ivec2 cell = glm::ivec2(x, y) - corner;
            const auto covered = static_cast<float>(coverage.pixels[y * coverage.width + x]) / FullByte;
            Seed(covered, toInside.At(cell), toOutside.At(cell));
        }
    }
    toInside.Spread();
    toOutside.Spread();
    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            field.texels.push_back(TexelAt({x, y}, toInside, toOutside));
        }
    }
    return field;
}

} // namespace qa

#pragma once

#include <array>
#include <vector>

#include "engine/ui/graphics/Quad.h"
#include "engine/ui/text/Font.h"

namespace qa {

class GlyphAtlas;
class SpriteAtlas;

/// One corner of a quad as the shader reads it. Lengths are in pixels and colours premultiplied.
struct UiVertex {
    enum Kind { Plate, Picture, Glyph };

    Vec4 place; ///< On the screen, then from the quad's centre along its own axes.
    Vec2 uv;
    Vec4 color;
    Vec4 look;  ///< The kind, the mip level, the sweep in radians (0: whole), and how grey it is.
    Vec4 shape; ///< Half the size, softness (0: no smoothing) and border; for a glyph, pixels per field value and
                ///< growth.
    Vec4 radii;
    Vec4 borderColor;
    Vec4 clip; ///< Centre and half the size; all zero when nothing is cut off.
    Vec4 clipRadii;
};

/// One character to draw, in the units of the widget that draws it.
struct GlyphQuad {
    FontFace face = FontFace::Black;
    char32_t character = 0;
    Vec2 origin{0}; ///< On the baseline.
    float fontSize = 0;
    Color color;
    float growth = 0; ///< How far the strokes are thickened on each side, for an outline.
};

/// The quads of one frame of UI, in drawing order, ready for the GPU.
class DrawList {
public:
    static constexpr int NoPage = -1;
    static constexpr int CornersPerQuad = 4;

    /// A run of quads that one draw call can show, since they need the same shader and page of sprites.
    struct Batch {
        bool isFlat = false; ///< Nothing but the corners' colours.
        int page = NoPage;
        int firstQuad = 0;
        int quadCount = 0;
    };

    /// What a widget hands down to those inside it.
    struct Scope {
        float opacity = 1;
        float greyscale = 0;
        Vec2 clipMin{0}; ///< In pixels.
        Vec2 clipMax{0};
        Vec4 clipRadii{0};
    };

    DrawList(SpriteAtlas& sprites, GlyphAtlas& glyphs) : _sprites(sprites), _glyphs(glyphs) {}

    // For a graphic.

    void Add(const Quad& quad);
    void Add(const GlyphQuad& glyph);
    /// False when all of this rectangle is off the screen or clipped away.
    bool IsVisible(Vec2 center, Vec2 size) const;
    /// The largest size of the sprite's proportions within `room`.
    Vec2 FitSprite(Sprite sprite, Vec2 room);

    // For whoever walks the widgets.

    void Begin(Vec2 screenPixels);
    /// What follows is in a space that `toPixels` maps onto the screen, without perspective.
    void SetSpace(const Mat4& toPixels);
    Scope& CurrentScope() { return _scope; }
    /// Narrows the scope to the rectangle's bounds on the screen. False when nothing is left.
    bool ClipTo(Vec2 center, Vec2 size, Vec4 radii);

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    using Corners = std::array<UiVertex, CornersPerQuad>;

    struct Bounds {
        Vec2 min;
        Vec2 max;
    };

    static Bounds BoundsOf(const Corners& corners);
    /// The piece of an upright plate within `part`.
    static Corners PartOf(const Corners& corners, const Bounds& part);
    Bounds BoundsOf(Vec2 center, Vec2 size) const;
    bool IsClipped() const;
    Vec4 Shade(Color color) const; ///< Premultiplied, and faded by the scope.
    bool IsCutByClip(const Bounds& bounds) const;
    bool IsVisible(const Bounds& bounds) const;
    /// The whole pixels of an upright plate that no edge, border or clip touches.
    Bounds InteriorOf(const Corners& corners) const;
    void PushPlate(const Corners& corners);
    void Push(Corners corners, int page, bool isFlat = false);

    SpriteAtlas& _sprites;
    GlyphAtlas& _glyphs;
    std::vector<UiVertex> _vertices;
    std::vector<Batch> _batches;

    Scope _scope;
    Vec2 _screenPixels{0};
    glm::mat2 _axes{1};
    Vec2 _origin{0};
    float _pixelsPerUnit = 1;
};

} // namespace qa

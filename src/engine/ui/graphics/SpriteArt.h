#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/ModelPictures.h"
#include "engine/ui/graphics/Raster.h"
#include "engine/ui/graphics/Sprite.h"

namespace qa {

/// What a `<sprite>` or one of its `<layer>`s shows: an emoji, an SVG, a model, a template or another sprite, and over
/// that any further layers. docs/content.md describes the format.
class SpriteArt {
public:
    static constexpr int LargestSide = 1024;

    /// Throws `ContentError`.
    static SpriteArt Of(Sprite sprite);

    void Describe(Fields& fields);

    /// Without `models`, the pictures of models are left clear. Throws `ContentError`.
    Raster Paint(ModelPictures* models) const;
    /// How a model or node of the sprite is framed.
    const Framing& GetFraming() const { return _framing; }

private:
    static SpriteArt Load(const Element& element);
    void LoadChild(const Element& child);
    int NamedSourceCount() const;

    /// `side` is the number of pixels wanted along the longer side.
    Raster PaintContent(int side, ModelPictures* models, int depth) const;
    Raster PaintSource(int side, ModelPictures* models, int depth) const;
    Raster PaintModel(int side, ModelPictures* models) const;
    void PaintOnto(Raster& canvas, ModelPictures* models, int depth) const;
    /// Fits `art` into the square `canvas`, then scales, turns and moves it.
    void Place(const Raster& art, Raster& canvas) const;

    SourceLocation _where;
    int _resolution = 256;

    bool _hasSource = false;
    std::string _emoji;
    std::string _file;
    Sprite _sprite;
    std::string _svg;
    Mesh _model;
    std::optional<Element> _node;
    Framing _framing;
    std::vector<SpriteArt> _layers;

    Vec2 _offset{0}; ///< In sides of the sprite, Y up.
    Vec2 _scale{1};
    float _rotation = 0;
    Color _tint;
    bool _greyscale = false;
};

} // namespace qa

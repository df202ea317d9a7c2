/*
 * Loads a sprite definition into a tree of layers and paints it into a raster. `Of` expands the
 * definition and `Load` reads it, calling itself for nested layers. Painting runs through the same
 * tree: the source comes first, the layers go over it in their order, then tint and greyscale are
 * applied, and the result is placed on the canvas of whatever holds it. A depth count travels
 * along through layers and references to other sprites.
 */
#include "engine/ui/graphics/SpriteArt.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/content/ContentLibrary.h"
#include "engine/object/Numbers.h"
#include "engine/scene/Templates.h"
#include "engine/ui/graphics/FlatArt.h"
#include "engine/ui/graphics/Sprites.h"

namespace qa {

namespace {

constexpr std::string_view SvgFolder = "sprites";
/// No honest sprite is nested deeper.
constexpr int DeepestLayer = 16;

// The signs are dropped, so a mirroring scale of (-2, 1) counts as 2.
float Longer(Vec2 size) {
    return std::max(std::abs(size.x), std::abs(size.y));
}

} // namespace

SpriteArt SpriteArt::Of(Sprite sprite) {
    return Load(Resolve<ContentLibrary>().Expand(Sprites::Kind, sprite.Name()));
}

void SpriteArt::Describe(Fields& fields) {
    fields("resolution", _resolution);
    fields("emoji", _emoji);
    fields("file", _file);
    fields("sprite", _sprite);
    fields("turn", _framing.turn);
    fields("zoom", _framing.zoom);
    fields("center", _framing.center);
    fields("viewSize", _framing.viewSize);
    fields("offset", _offset);
    fields("scale", _scale);
    fields("rot", _rotation);
    fields("tint", _tint);
    fields("greyscale", _greyscale);
}

SpriteArt SpriteArt::Load(const Element& element) {
    // The record is read without its children, since `LoadChild` sorts those by tag below.
    auto art = LoadRecord<SpriteArt>({element.tag, element.where, element.attributes, {}});
    art._where = element.where;
    for (const Element& child : element.children) {
        art.LoadChild(child);
    }
    // Every child that is not a layer is a source, and so is each one named by an attribute. An
    // `<svg>`, two `<layer>`s and an emoji give 3 - 2 + 1 = 2, which is refused.
    const auto sources = std::ssize(element.children) - std::ssize(art._layers) + art.NamedSourceCount();
    if (sources > 1 || (sources == 0 && art._layers.empty())) {
        throw ContentError(element.where, "a sprite or layer shows one emoji, file, sprite, <svg>, <model> or <node>");
    }
    if (art._resolution < 1 || art._resolution > LargestSide || art._scale.x == 0 || art._scale.y == 0) {
        throw ContentError(element.where, fmt::format("resolution must be 1 to {}, and scale not 0", LargestSide));
    }
    art._hasSource = sources > 0;
    return art;
}

void SpriteArt::LoadChild(const Element& child) {
    if (child.tag == "layer") {
        _layers.push_back(Load(child));
    } else if (child.tag == "svg") {
        _svg = PrintSvg(child);
    } else if (child.tag == "model") {
        _model = LoadRecord<Mesh>(child);
    } else if (child.tag == "node") {
        _node = child;
    } else {
        throw ContentError(child.where, fmt::format("a sprite cannot hold a <{}>", child.tag));
    }
}

int SpriteArt::NamedSourceCount() const {
    return static_cast<int>(!_emoji.empty()) + static_cast<int>(!_file.empty()) + static_cast<int>(_sprite != Sprite());
}

Raster SpriteArt::Paint(ModelPictures* models) const {
    // Only the outermost sprite uses its own resolution; layers and referenced sprites are sized
    // by the canvas they land on.
    Raster art = PaintContent(_resolution, models, 0);
    const bool isPlaced = _offset != Vec2(0) || _scale != Vec2(1) || _rotation != 0;
    if (!isPlaced) {
        return art;
    }
    Raster canvas{PixelSize(_resolution)};
    Place(art, canvas);
    return canvas;
}

Raster SpriteArt::PaintContent(int side, ModelPictures* models, int depth) const {
    // A sprite may name itself, directly or through others, and would recurse without end. Each
    // layer and each reference adds one to the depth.
    if (depth > DeepestLayer) {
        throw ContentError(_where, "the sprite shows itself");
    }
    Raster art = _hasSource ? PaintSource(side, models, depth) : Raster();
    if (!_layers.empty()) {
        Raster canvas{PixelSize(side)};
        if (_hasSource) {
            // A default `SpriteArt` has no offset, scale or turn, so this merely fits the source
            // to the canvas. The sprite's own placement comes later and moves source and layers
            // together.
            SpriteArt().Place(art, canvas);
        }
        for (const SpriteArt& layer : _layers) {
            layer.PaintOnto(canvas, models, depth + 1);
        }
        art = std::move(canvas);
    }
    // Done after the layers, so the tint also covers them, on top of their own.
    art.Recolor(_tint, _greyscale ? 1 : 0);
    return art;
}

void SpriteArt::PaintOnto(Raster& canvas, ModelPictures* models, int depth) const {
    // An enlarged layer is painted larger to stay sharp: a canvas of 256 and a scale of (0.5, -2)
    // give 512.
    const int side = std::clamp(CeilToInt(Longer(canvas.Size()) * Longer(_scale)), 1, LargestSide);
    Place(PaintContent(side, models, depth), canvas);
}

void SpriteArt::Place(const Raster& art, Raster& canvas) const {
    const float side = Longer(canvas.Size());
    // The offset has Y up but raster rows run down, hence the sign. On a side of 256, an offset of
    // (0.25, 0.25) puts the center at (192, 64).
    const Vec2 center = (Vec2(_offset.x, -_offset.y) + 0.5F) * side;
    canvas.Draw(art, center, Vec2(art.Size()) / Longer(art.Size()) * side * _scale, _rotation);
}

Raster SpriteArt::PaintSource(int side, ModelPictures* models, int depth) const {
    try {
        if (!_emoji.empty()) {
            return PaintEmoji(_emoji);
        }
        if (!_file.empty()) {
            return PaintSvg(ReadContentFile(Resolve<ContentLibrary>().Folder() / SvgFolder / _file), side);
        }
        if (_sprite) {
            Raster canvas{PixelSize(side)};
            Of(_sprite).PaintOnto(canvas, models, depth + 1);
            return canvas;
        }
        // `_hasSource` is set whenever this runs, so with the others empty the source must be a
        // model or a node.
        return _svg.empty() ? PaintModel(side, models) : PaintSvg(_svg, side);
    } catch (const BadValue& mistake) {
        throw ContentError(_where, mistake.what());
    }
}

Raster SpriteArt::PaintModel(int side, ModelPictures* models) const {
    // Built even without `models`, so that an exception from the template still reaches a caller
    // that only checks.
    const std::unique_ptr<Node> tree = _node ? Resolve<Templates>().Build(*_node) : nullptr;
    Framing framing = _framing;
    framing.size = PixelSize(side);
    if (models == nullptr) {
        return Raster(framing.size);
    }
    return Raster(tree ? models->Render(*tree, framing) : models->Render(_model, framing));
}

} // namespace qa

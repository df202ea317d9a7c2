#pragma once

#include "engine/object/Event.h"
#include "engine/ui/Rect.h"

namespace qa {

/// The size of the picture, in pixels and in canvas units. Pixels count from the top left, canvas units from the
/// bottom left. The reference size always fits whole: a taller or a wider screen has more canvas units that way.
class Screen {
public:
    static constexpr Vec2 ReferenceSize{1240, 2204};

    /// `unsafePixels` is what notches and system bars cover. An empty size is ignored.
    void Resize(glm::ivec2 pixels, const Insets& unsafePixels = {});

    glm::ivec2 PixelSize() const { return _pixels; }
    /// Pixels to a canvas unit.
    float Scale() const { return _scale; }
    /// In canvas units.
    Vec2 Size() const { return Vec2(_pixels) / _scale; }
    /// Width over height.
    float Aspect() const { return Size().x / Size().y; }
    /// The part that nothing covers, in canvas units.
    Rect SafeRect() const;

    Vec2 ToCanvas(Vec2 pixel) const { return Vec2(pixel.x, static_cast<float>(_pixels.y) - pixel.y) / _scale; }
    Vec2 ToPixels(Vec2 point) const { return {point.x * _scale, static_cast<float>(_pixels.y) - point.y * _scale}; }

    Event<> Changed;

private:
    glm::ivec2 _pixels{ReferenceSize};
    Insets _unsafePixels;
    float _scale = 1;
};

} // namespace qa

/*
 * Turns the pixel size into a canvas scale and announces each change, after its fields are set, so
 * that listeners read the new size.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

namespace qa {

void Screen::Resize(glm::ivec2 pixels, const Insets& unsafePixels) {
    if (pixels.x <= 0 || pixels.y <= 0 || (pixels == _pixels && unsafePixels == _unsafePixels)) {
        return;
    }
    _pixels = pixels;
    _unsafePixels = unsafePixels;
    const Vec2 scales = Vec2(pixels) / ReferenceSize;
    // The smaller scale keeps the reference size whole: 1240 by 4408 pixels give min(1, 2) = 1, so
    // the canvas is 4408 units tall.
    _scale = std::min(scales.x, scales.y);
    Changed();
}

Rect Screen::SafeRect() const {
    const Rect pixels = _unsafePixels.Shrink({Vec2(0), Vec2(_pixels)});
    return {pixels.min / _scale, pixels.max / _scale};
}

} // namespace qa

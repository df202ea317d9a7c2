#include "engine/ui/graphics/Image.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Rect.h"
#include "engine/ui/graphics/DrawList.h"

namespace qa {

QA_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("plate", _plate);
    fields("keepAspect", _keepAspect);
    fields("greyscale", _greyscale);
    fields("fillMethod", _fillMethod);
    fields("fill", _fillAmount);
    fields("radius", _radii);
    fields("border", _border);
    fields("borderColor", _borderColor);
    fields("gradient", _gradient);
    fields("softness", _softness);
}

void Image::SetFillAmount(float amount) {
    // Written so that the NaN of 0 / 0 gives an empty bar.
    _fillAmount = amount > 0 ? std::min(amount, 1.0F) : 0;
}

void Image::Draw(DrawList& list, const Rect& rect) const {
    // Asked first, so that a sprite is not painted before it is seen.
    if ((!_sprite && !_plate) || _fillAmount <= 0 || !list.IsVisible(rect.Center(), rect.Size() + _softness)) {
        return;
    }
    Quad quad{.center = rect.Center(),
              .size = _sprite && _keepAspect ? list.FitSprite(_sprite, rect.Size()) : rect.Size(),
              .color = GetColor(),
              .gradient = _gradient,
              .greyscale = _greyscale,
              .sprite = _sprite,
              .radii = _radii,
              .border = _border,
              .borderColor = _borderColor,
              .softness = _softness};
    if (_fillAmount < 1) {
        Fill(quad);
    }
    list.Add(quad);
}

void Image::Fill(Quad& quad) const {
    if (_fillMethod == FillMethod::Radial) {
        quad.sweep = _fillAmount;
        return;
    }
    const int along = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    const float radius = std::min({_radii.w, quad.size.x / 2, quad.size.y / 2});
    quad.center[along] -= quad.size[along] * (1 - _fillAmount) / 2;
    quad.size[along] *= _fillAmount;
    quad.spritePart[along] = _fillAmount;
    // A bar shorter than its two round ends gets thinner too, and so stays inside its track.
    quad.size[1 - along] -= std::max(2 * radius - quad.size[along], 0.0F);
}

} // namespace qa

#pragma once

#include "engine/object/Enum.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Quad.h"

namespace qa {

/// How an image is filled: from the left, from the bottom, or clockwise from the top.
QA_ENUM(FillMethod, Horizontal, Vertical, Radial);

/// A tinted sprite or, without one, a plain plate.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Rect& rect) const override;

    Sprite GetSprite() const { return _sprite; }
    /// An image that was authored with `plate="false"` shows nothing while it has no sprite.
    void SetSprite(Sprite sprite) { _sprite = sprite; }

    float FillAmount() const { return _fillAmount; }
    /// Kept within 0 to 1.
    void SetFillAmount(float amount);

    /// Of the corners, clockwise from the top left. One too large for the rectangle makes a round end.
    Vec4 Radii() const { return _radii; }
    void SetRadii(Vec4 radii) { _radii = radii; }

    bool IsGreyscale() const { return _greyscale; }
    void SetGreyscale(bool greyscale) { _greyscale = greyscale; }

private:
    void Fill(Quad& quad) const;

    Sprite _sprite;
    bool _plate = true;
    bool _keepAspect = true;
    bool _greyscale = false;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    Vec4 _radii{0};
    float _border = 0;
    Color _borderColor;
    /// Multiplies the colour toward the bottom edge, so that a gradient survives a change of colour.
    Color _gradient;
    float _softness = 0;
};

} // namespace qa

#pragma once

#include "game/ui/framework/BaseUIView.h"

namespace qa {

class Image;

/// An overlay in the shape of another image, by default its parent's: a button's gloss, a highlight.
class BlindEffect : public BaseUIView {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    /// Fits it to its mask and shows or hides it. Without a mask it stays hidden and the result is null.
    BlindEffect* Init(bool activate);

private:
    bool TakeShape();
    void UpdateRect();

    Link<Image> _maskImage;
    Link<Image> _image; ///< Set once it has its shape.
};

} // namespace qa

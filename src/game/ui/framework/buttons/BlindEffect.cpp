/*
 * Gives an overlay image the sprite and corner radii of a mask image, then shows or hides its
 * node. The shape is taken once, by the first Init that finds a mask; size and position are set
 * again by each later one.
 */
#include "game/ui/framework/buttons/BlindEffect.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace qa {

QA_COMPONENT(BlindEffect);

void BlindEffect::Describe(Fields& fields) {
    fields("maskImage", _maskImage);
}

void BlindEffect::Validate() const {
    BaseUIView::Validate();
    if (GetNode().Get<Image>() == nullptr) {
        throw ContentError(Source(), "a BlindEffect needs an Image beside it");
    }
}

BlindEffect* BlindEffect::Init(bool activate) {
    // A failed attempt leaves `_image` unset, so the next call looks for a mask again.
    if (!_image && !TakeShape()) {
        GetNode().SetActive(false);
        return nullptr;
    }
    UpdateRect();
    GetNode().SetActive(activate);
    return this;
}

bool BlindEffect::TakeShape() {
    const Image* mask = _maskImage ? _maskImage.Get() : GetNode().Parent()->Get<Image>();
    if (mask == nullptr) {
        return false;
    }
    _image = GetNode().Get<Image>();
    _image->SetSprite(mask->GetSprite());
    _image->SetRadii(mask->Radii());
    return true;
}

void BlindEffect::UpdateRect() {
    // Only a linked mask lends its size and offset; with the parent's image as mask both are zero.
    const RectTransform* reference = _maskImage ? &RectTransform::Require(*_maskImage) : nullptr;
    GetRectTransform().SetSizeDelta(reference != nullptr ? reference->SizeDelta() : Vec2(0));
    GetRectTransform().SetAnchoredPosition(reference != nullptr ? reference->AnchoredPosition() : Vec2(0));
}

} // namespace qa

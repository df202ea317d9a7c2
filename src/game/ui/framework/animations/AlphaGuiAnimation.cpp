/*
 * Fades the Image on its own widget between two authored alpha values. Opening and closing each
 * build a fade tween and pass it to the base class's Play, which replaces the running one.
 */
#include "game/ui/framework/animations/AlphaGuiAnimation.h"

#include "engine/animation/UiTweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"

namespace qa {

QA_COMPONENT(AlphaGuiAnimation);

void AlphaGuiAnimation::Describe(Fields& fields) {
    BaseUIAnimation::Describe(fields);
    fields("openedValue", _openedValue);
    fields("closedValue", _closedValue);
}

void AlphaGuiAnimation::Validate() const {
    BaseUIAnimation::Validate();
    if (GetNode().Get<Image>() == nullptr) {
        throw ContentError(Source(), "an AlphaGuiAnimation needs an Image beside it");
    }
}

void AlphaGuiAnimation::PlayOpenAnimation(RectTransform* /*rect*/, Delegate<> callback) {
    // Opening starts from the closed alpha whatever the image shows now, by default 0 up to 1.
    // Closing sets no starting value, so an interrupted opening does not jump to full alpha first.
    GetImage().SetAlpha(_closedValue);
    Play(TweenFade(GetImage(), _openedValue, DurationShow), CurveShow, std::move(callback));
}

void AlphaGuiAnimation::PlayCloseAnimation(RectTransform* /*rect*/, Delegate<> callback) {
    Play(TweenFade(GetImage(), _closedValue, DurationHide), CurveShow, std::move(callback));
}

Image& AlphaGuiAnimation::GetImage() const {
    return *GetNode().Get<Image>();
}

} // namespace qa

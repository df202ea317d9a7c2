#pragma once

#include "game/ui/framework/animations/BaseUIAnimation.h"

namespace qa {

class Image;

/// Fades the image on its own widget, whichever rectangle it is given.
class AlphaGuiAnimation : public BaseUIAnimation {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    void PlayOpenAnimation(RectTransform* rect = nullptr, Delegate<> callback = {}) override;
    void PlayCloseAnimation(RectTransform* rect = nullptr, Delegate<> callback = {}) override;

private:
    Image& GetImage() const;

    float _openedValue = 1;
    float _closedValue = 0;
};

} // namespace qa

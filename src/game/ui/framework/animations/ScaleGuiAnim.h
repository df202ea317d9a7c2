#pragma once

#include "game/ui/framework/animations/BaseUIAnimation.h"

namespace qa {

/// Grows on opening and shrinks on closing.
class ScaleGuiAnim : public BaseUIAnimation {
public:
    void Describe(Fields& fields) override;

    /// Takes the timing and the scales of `source`, if there is one.
    ScaleGuiAnim& CopyFrom(const ScaleGuiAnim* source);

    void PlayOpenAnimation(RectTransform* rect = nullptr, Delegate<> callback = {}) override;
    void PlayCloseAnimation(RectTransform* rect = nullptr, Delegate<> callback = {}) override;

private:
    float _showStartScale = 0.7F;
    float _hideEndScale = 0.85F;
};

} // namespace qa

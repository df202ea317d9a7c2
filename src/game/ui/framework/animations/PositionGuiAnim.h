#pragma once

#include <optional>

#include "game/ui/framework/animations/BaseUIAnimation.h"

namespace qa {

/// Slides a widget in from an offset, and out again to the same place.
class PositionGuiAnim : public BaseUIAnimation {
public:
    void Describe(Fields& fields) override;

    void PlayOpenAnimation(RectTransform* rect = nullptr, Delegate<> callback = {}) override;
    void PlayCloseAnimation(RectTransform* rect = nullptr, Delegate<> callback = {}) override;

    /// Where the widget rests while it is shown: where it stood when it was first moved.
    Vec2 DefaultPos() const;

private:
    Vec2 HiddenPos(const RectTransform& target);

    Vec2 _offset{0};
    std::optional<Vec2> _defaultPos;
};

} // namespace qa

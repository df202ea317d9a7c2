/*
 * Slides a rectangle between its resting place and that place plus an authored offset. The resting
 * place is recorded once, by the first call to HiddenPos, and reused by later openings and
 * closings.
 */
#include "game/ui/framework/animations/PositionGuiAnim.h"

#include "engine/animation/UiTweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace qa {

QA_COMPONENT(PositionGuiAnim);

void PositionGuiAnim::Describe(Fields& fields) {
    BaseUIAnimation::Describe(fields);
    fields.Required("offset", _offset);
}

void PositionGuiAnim::PlayOpenAnimation(RectTransform* rect, Delegate<> callback) {
    RectTransform& target = TargetOr(rect);
    // HiddenPos records the resting place before the move; the tween below needs it as its goal.
    target.SetAnchoredPosition(HiddenPos(target));
    Play(TweenAnchoredPosition(target, DefaultPos(), DurationShow), CurveShow, std::move(callback));
}

void PositionGuiAnim::PlayCloseAnimation(RectTransform* rect, Delegate<> callback) {
    RectTransform& target = TargetOr(rect);
    Play(TweenAnchoredPosition(target, HiddenPos(target), DurationHide), CurveHide, std::move(callback));
}

Vec2 PositionGuiAnim::DefaultPos() const {
    return _defaultPos ? *_defaultPos : TargetOr(nullptr).AnchoredPosition();
}

// Resting at (0, 50) with an offset of (0, -200) gives (0, -150). Recording once keeps a
// half-finished slide from becoming the new resting place.
Vec2 PositionGuiAnim::HiddenPos(const RectTransform& target) {
    if (!_defaultPos) {
        _defaultPos = target.AnchoredPosition();
    }
    return *_defaultPos + _offset;
}

} // namespace qa

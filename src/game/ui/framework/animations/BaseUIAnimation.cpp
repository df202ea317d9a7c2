/*
 * Holds the timing, curves, target and single running tween that the concrete animations share.
 * They pick a rectangle with TargetOr and start their tween with Play.
 */
#include "game/ui/framework/animations/BaseUIAnimation.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace qa {

void BaseUIAnimation::Describe(Fields& fields) {
    fields("target", _target);
    fields("durationShow", DurationShow);
    fields("durationHide", DurationHide);
    fields("curveShow", CurveShow);
    fields("curveHide", CurveHide);
    fields("accompaniment", _accompaniment);
}

RectTransform& BaseUIAnimation::TargetOr(RectTransform* rect) const {
    if (rect != nullptr) {
        return *rect;
    }
    return _target ? *_target : GetRectTransform();
}

void BaseUIAnimation::Play(const Tween& tween, const Curve& curve, Delegate<> callback) {
    // Without this the earlier tween could go on driving the same widget against the new one.
    _tween.Kill();
    _tween = tween.Eased(curve).Unscaled().OnComplete(std::move(callback));
}

} // namespace qa

#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

/// How something comes and goes. A window plays all that it finds on and below itself, on unscaled time.
class BaseUIAnimation : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    virtual void Init() {}
    /// Null for `rect` means the authored target, or else its own widget. An interrupted animation never calls back.
    virtual void PlayOpenAnimation(RectTransform* rect = nullptr, Delegate<> callback = {}) = 0;
    virtual void PlayCloseAnimation(RectTransform* rect = nullptr, Delegate<> callback = {}) = 0;

    /// It plays along with a window's other animations, and the window does not hear of its end.
    bool IsAccompaniment() const { return _accompaniment; }

protected:
    RectTransform& TargetOr(RectTransform* rect) const;
    /// Runs `tween` in place of the one before.
    void Play(const Tween& tween, const Curve& curve, Delegate<> callback);

    float DurationShow = 0.4F;
    float DurationHide = 0.2F;
    Curve CurveShow = Curve::EaseInOut();
    Curve CurveHide = Curve::EaseInOut();

private:
    Link<RectTransform> _target;
    bool _accompaniment = false;
    Tween _tween;
};

} // namespace qa

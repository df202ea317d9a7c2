/*
 * Sets the widget's margins to the strips of screen outside the safe rectangle, once when enabled
 * and again at each change of the screen until disabled.
 */
#include "engine/ui/layout/FitSafeArea.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace qa {

QA_COMPONENT(FitSafeArea);

void FitSafeArea::Validate() const {
    RectTransform::Require(*this);
}

void FitSafeArea::OnEnable() {
    _screen->Changed += {this, &FitSafeArea::Apply};
    Apply();
}

void FitSafeArea::OnDisable() {
    _screen->Changed -= {this, &FitSafeArea::Apply};
}

void FitSafeArea::Apply() {
    const Rect safe = _screen->SafeRect();
    // With a width of 1000 and safe.max.x at 960, 40 remain.
    const Vec2 beyond = _screen->Size() - safe.max;
    RectTransform::Require(*this).SetMargin({safe.min.x, beyond.y, beyond.x, safe.min.y});
}

} // namespace qa

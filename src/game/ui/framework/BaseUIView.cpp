/*
 * Requires a RectTransform on the widget during validation, then looks it up on first use and
 * keeps the link.
 */
#include "game/ui/framework/BaseUIView.h"

#include "engine/ui/RectTransform.h"

namespace qa {

void BaseUIView::Validate() const {
    RectTransform::Require(*this);
}

RectTransform& BaseUIView::GetRectTransform() const {
    if (!_cachedRectTransform) {
        _cachedRectTransform = &RectTransform::Require(*this);
    }
    return *_cachedRectTransform;
}

} // namespace qa

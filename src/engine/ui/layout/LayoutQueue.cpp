#include "engine/ui/layout/LayoutQueue.h"

#include "engine/ui/RectTransform.h"

namespace qa {

void LayoutQueue::Add(RectTransform& widget) {
    _waiting.emplace_back(&widget);
}

void LayoutQueue::Flush() {
    // Last first: a change climbs toward the top of the tree, and arranging from the top does the least work.
    while (!_waiting.empty()) {
        RectTransform* widget = _waiting.back();
        _waiting.pop_back();
        if (widget != nullptr && widget->IsActiveAndEnabled()) {
            widget->ArrangeIfNeeded();
        }
    }
}

} // namespace qa

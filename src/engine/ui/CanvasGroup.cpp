/*
 * Lists the group's opacity, greyscale and touch blocking as named fields.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace qa {

QA_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields("opacity", _opacity);
    fields("greyscale", _greyscale);
    fields("blocksTouches", _blocksTouches);
}

} // namespace qa

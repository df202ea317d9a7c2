/*
 * Insists on a widget beside the clip, whose rectangle it needs.
 */
#include "engine/ui/Clip.h"

#include "engine/ui/RectTransform.h"

namespace qa {

QA_COMPONENT(Clip);

void Clip::Validate() const {
    RectTransform::Require(*this);
}

} // namespace qa

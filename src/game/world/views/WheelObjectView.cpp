/*
 * Registers a view that describes no content fields of its own.
 */
#include "game/world/views/WheelObjectView.h"

#include "engine/scene/Fields.h"

namespace qa {

QA_COMPONENT(WheelObjectView);

void WheelObjectView::Describe(Fields& /*fields*/) {}

} // namespace qa

#include "game/world/rooms/RoomView.h"

#include "engine/scene/Fields.h"

namespace qa {

QA_COMPONENT(RoomView);

void RoomView::Describe(Fields& fields) {
    fields.Required("type", _type);
}

} // namespace qa

/*
 * Sets up the room point, then claims its ClickableEvent collider for taps.
 */
#include "game/world/points/ClickableEventView.h"

#include "game/world/views/SelectionCollider.h"

namespace qa {

void ClickableEventView::Init() {
    RoomPointView::Init();
    SelectionCollider::Claim(*this, SelectionColliderType::ClickableEvent);
}

} // namespace qa

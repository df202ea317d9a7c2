#include "game/world/points/RoomPointView.h"

namespace qa {

// PENDING: the item, the cycle and the bar.

void RoomPointView::Init() {}
void RoomPointView::OnDestroyLevel() {}
bool RoomPointView::IsAvailable() const {
    return false;
}
SharedBehaviour RoomPointView::GetPointLogic() {
    return CharacterLogic;
}
void RoomPointView::StartCycle() {}
void RoomPointView::ActivateProgressBar(Vec3 /*position*/) {}
void RoomPointView::DeactivateProgressBar() {}
void RoomPointView::OnItemUpgrade(RoomItemView& /*item*/) {}
float RoomPointView::CycleSeconds() const {
    return 0;
}
void RoomPointView::UpdateProgressBars() {}

} // namespace qa

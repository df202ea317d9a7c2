/*
 * A point that belongs to a room item, such as a work place, and runs the timed work done there.
 * `Init` ties it to the item, and without one it is neither available nor gives out any logic.
 * `StartCycle` creates a timer whose end leads to `EndCycle`, which tidies up and raises
 * `CycleDelayComplete`. The length comes from the room's parameters and is set again whenever the
 * item's delay is updated.
 */
#include "game/world/points/RoomPointView.h"

#include "engine/scene/Node.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/values/GameParam.h"
#include "game/ui/framework/feedback/ProgressBarView.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/world/rooms/IRoomStaff.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

QA_COMPONENT(RoomPointView);

void RoomPointView::Init() {
    // May be called again: an attempt made before the item knew its room has left `_item` null and
    // can be repeated, while a successful one is not, which would subscribe twice.
    if (_item != nullptr) {
        return;
    }
    auto* item = GetNode().FindInParents<RoomItemView>(Inactive::Include);
    // An item learns its room together with its row.
    if (item == nullptr || item->Room() == nullptr) {
        return;
    }
    _item = item;
    item->UpgradeEvent += {this, &RoomPointView::OnItemUpgrade};
    item->CycleDelay().UpdatedEvent += {this, &RoomPointView::UpdateCycle};
    CharacterLogic = Resolve<IRoomStaff>().MakeRoomLogic(this);
}

void RoomPointView::OnDestroyLevel() {
    DeactivateProgressBar();
    Progresses->RemoveProgress(Cycle);
    CycleDelayComplete.Clear();
    PointView::OnDestroyLevel();
}

// Three conditions on top of the base: an item was found, it is bought, and its room is above
// level 0.
bool RoomPointView::IsAvailable() const {
    return PointView::IsAvailable() && _item != nullptr && _item->IsBought() && _item->Room()->Level() > 0;
}

SharedBehaviour RoomPointView::GetPointLogic() {
    if (_item == nullptr) {
        return nullptr;
    }
    OnCharacterArrive();
    return CharacterLogic;
}

// Buying or upgrading can make the point available without any call to `SetAvailable`, so no event
// would come from there. It is also raised for a point that was available already.
void RoomPointView::OnItemUpgrade(RoomItemView& /*item*/) {
    if (IsAvailable()) {
        OnAvailable();
    }
}

void RoomPointView::StartCycle() {
    GameProgress& cycle = Progresses->CreateProgress(*this, GameParamType::CycleDelay, 0, {.looped = true});
    // Must precede `UpdateCycle`, which does nothing while `Cycle` is null and would leave the
    // timer with the target of 0 that it was created with.
    Cycle = &cycle;
    // Paused, a new length cannot end it before the caller has had the chance to listen.
    cycle.Pause();
    UpdateCycle();
    cycle.UpdatedEvent.AddOnce({this, &RoomPointView::UpdateProgressBars});
    cycle.CompletedEvent.AddOnce({this, &RoomPointView::EndCycle});
    cycle.Play();
}

float RoomPointView::CycleSeconds() const {
    return _rooms->GetParamCurrentValue(RoomType(), GameParamType::CycleDelay);
}

void RoomPointView::UpdateCycle() {
    if (Cycle != nullptr) {
        Cycle->SetTarget(CycleSeconds());
    }
}

void RoomPointView::EndCycle() {
    DeactivateProgressBar();
    Progresses->RemoveProgress(Cycle);
    // Raised last, because a listener may start the next cycle at once; had the clean-up come
    // after it, that would remove the new timer and bar instead of the old.
    CycleDelayComplete();
}

void RoomPointView::ActivateProgressBar(Vec3 position) {
    // Drops a bar that is still showing, so the point never has two and the pointer to the first
    // is not lost.
    DeactivateProgressBar();
    _progressBar = &_uiFactory->SpawnProgressBar();
    _progressBar->SetProgressBar(RoomType(), 0, CharacterType());
    UpdateProgressBarPosition(position);
}

void RoomPointView::UpdateProgressBars() {
    if (Cycle != nullptr && _progressBar != nullptr) {
        _progressBar->UpdateUI(Cycle->ProgressValue());
    }
}

void RoomPointView::UpdateProgressBarPosition(Vec3 position) {
    if (_progressBar != nullptr) {
        _progressBar->GetNode().SetPosition(position);
    }
}

void RoomPointView::DeactivateProgressBar() {
    _uiFactory->RemoveProgressBar(_progressBar);
}

} // namespace qa

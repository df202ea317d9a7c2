/*
 * Runs one timed cycle for a worker at a room's point. StartProgressCycle starts the point's
 * cycle, adds both end handlers to it and shows the animation and the bar; EndProgressCycle takes
 * the bar away.
 */
#include "game/characters/rooms/BaseRoomLogic.h"

#include "engine/scene/Node.h"
#include "game/characters/view/CharacterView.h"
#include "game/world/points/RoomPointView.h"

namespace qa {

BaseRoomLogic::BaseRoomLogic(RoomPointView* point) : Point(point) {}

void BaseRoomLogic::Destroy() {
    Character = nullptr;
    Car = nullptr;
}

void BaseRoomLogic::StartProgressCycle() {
    if (Point == nullptr) {
        // The point found here is kept: Destroy does not clear it.
        Point = dynamic_cast<RoomPointView*>(TargetPoint());
    }
    Point->StartCycle();
    Point->CycleDelayComplete.AddOnce({this, &BaseRoomLogic::EndProgressCycle});
    Point->CycleDelayComplete.AddOnce({this, &BaseRoomLogic::End});
    Character->RemoveBubble();
    Character->Animate(Character->PointAnimation(), 0, true);
    Point->ActivateProgressBar(Character->GetNode().Position());
}

void BaseRoomLogic::EndProgressCycle() {
    if (Point != nullptr) {
        Point->CycleDelayComplete -= {this, &BaseRoomLogic::EndProgressCycle};
        Point->DeactivateProgressBar();
    }
}

void BaseRoomLogic::StayAfterCycle() {
    // Works only after StartProgressCycle, which adds this handler.
    Point->CycleDelayComplete -= {this, &BaseRoomLogic::End};
}

} // namespace qa

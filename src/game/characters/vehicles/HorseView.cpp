#include "game/characters/vehicles/HorseView.h"

#include <utility>

#include "engine/animation/Animation.h"

namespace qa {

QA_COMPONENT(HorseView);

void HorseView::MoveToPoint(PointView& point, Delegate<> onReached) {
    CarView::MoveToPoint(point, std::move(onReached));
    if (Animation* trot = MovingAnimation()) {
        trot->Play();
    }
}

void HorseView::StopMoving() {
    // First, because what is called on arrival may send it on.
    StopEngine();
    CarView::StopMoving();
}

} // namespace qa

#pragma once

#include "game/core/values/Owners.h"
#include "game/world/points/PointView.h"

namespace qa {

/// One grave. Its timers stand still while the player is away.
// PENDING: the grave itself, as a `RoomPointView`; so far it only ever waits.
class GravePointView : public PointView, public IGameProgress {
public:
    QA_NESTED_ENUM(State, Wait, WaitCorpsePortering, ReadyToWork, Reset);

    State GetState() const { return _state; }

private:
    State _state = State::Wait;
};

} // namespace qa

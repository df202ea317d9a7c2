#pragma once

#include "game/characters/behaviours/EntityBehaviourBase.h"

namespace qa {

class GameProgressFactory;
class RoomPointView;

/// One work cycle at a room's point, under a progress bar; then the worker moves on. It pays nothing by itself.
class BaseRoomLogic : public EntityBehaviourBase {
public:
    /// For null, the cycle is that of the worker's target point.
    explicit BaseRoomLogic(RoomPointView* point);

    void RunNextStep() override { StartProgressCycle(); }

protected:
    /// Forgets the worker, so that the point can hand the logic to the next.
    void Destroy() override;

    /// When the cycle completes, `EndProgressCycle` runs and then, unless `StayAfterCycle` was called, `End`.
    virtual void StartProgressCycle();
    virtual void EndProgressCycle();
    void StayAfterCycle();

    Inject<GameProgressFactory> Progresses;
    Handle<RoomPointView> Point;
};

} // namespace qa

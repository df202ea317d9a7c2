#pragma once

#include <memory>

#include "engine/object/Handle.h"
#include "engine/object/Inject.h"
#include "game/data/types/CharacterType.h"
#include "game/world/points/IPointUser.h"
#include "game/world/points/SharedBehaviour.h"

namespace qa {

class CarView;
class CharacterView;
class MapPointsFactory;
class PointView;
class RoomView;

/// One thing that a character or a car does, a step at a time.
///
/// It is held by its owner's stack and, if it is used again and again, by its map point too. Whenever it leaves a stack
/// it stops being alive, like an object that goes back to a pool: its delayed calls, tweens and subscriptions are over
/// and handles to it are empty, though the method that is running can finish. So it subscribes in `Init` or later,
/// never in its constructor, and what must happen after its end is a call on some other object.
class EntityBehaviourBase : public Object, public IPointUser {
public:
    /// It has been given to its owner.
    virtual void Init() {}
    /// It is on top of the stack, at its start and whenever the one above it ends.
    virtual void RunNextStep() {}
    virtual void Tick(float /*deltaTime*/) {}
    /// Leaves the stack or, if it is repeatable, starts over.
    virtual void End();

    /// For the owner, when it takes the behaviour on and when it lets go of it.
    void AddOwner(CharacterView& character);
    void AddOwner(CarView& car);
    void Retire();

    PointView* TargetPoint() const override;
    void SetTargetPoint(PointView* point) override;
    void SetTargetRoom(RoomView* room) override;
    qa::CharacterType CharacterType() const override;

    bool TryExitQueue() override;

    Handle<CharacterView> Character;
    Handle<CarView> Car;

protected:
    /// Gives back what it holds; this one leaves the queues. It still has its owner.
    virtual void Destroy();
    /// What to call on arriving at a queue place: the character is angry until it leaves the queue.
    void WaitingInQueue();

    bool IsRepeatable = false;
    Inject<MapPointsFactory> Points;

private:
    void Revive();
    void LeaveQueuePlace();
};

template <class T, class... Args>
std::shared_ptr<T> MakeBehaviour(Args&&... args) {
    return MakeOwned<T>(std::forward<Args>(args)...);
}

} // namespace qa

#pragma once

#include "engine/object/Delegate.h"
#include "game/characters/behaviours/EntityBehaviourBase.h"
#include "game/data/types/RoomType.h"

namespace qa {

class Node;
class Prefabs;

/// A visitor who goes to a place to weep.
class MournerBehaviour : public EntityBehaviourBase {
public:
    void Init() override;

protected:
    void Destroy() override;

    /// The first visitors' place of the room that is free; null when there is none.
    PointView* FindPlace(RoomType room) const;
    /// Makes it the target and strolls there.
    void StrollTo(PointView& point, Delegate<> next);
    /// Takes the place and strolls there.
    void GoToPlace(PointView& place, Delegate<> next);
    /// Settles onto the target, in tears.
    void Mourn();
    /// Dries the tears and frees the place.
    void StopMourning();

private:
    void SetUpTears();
    void ShowTears(bool shown);

    Inject<Prefabs> _prefabs;
    Handle<PointView> _farewellPoint;
    Handle<Node> _cryFx;
};

} // namespace qa

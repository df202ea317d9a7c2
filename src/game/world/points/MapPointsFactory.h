#pragma once

#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/characters/CharacterType.h"
#include "game/world/points/MapPoints.h"
#include "game/world/rooms/RoomType.h"

namespace qa {

class EntityBehaviourBase;
class LevelSystem;
class Node;
class PointView;
class RoomView;

/// The map points of the current level, in the order of the scene. As a room, `None` means any.
// PENDING: taking and freeing points, the lookups of graves and storages, and the queues.
class MapPointsFactory : public Object {
public:
    MapPointsFactory();

    void OnLevelLoaded();
    void OnDestroyLevel();

    std::vector<PointView*> GetAllPoints(MapPoints::Type type, CharacterType characterType, RoomType room,
                                         bool availableOnly) const;
    PointView* GetPoint(MapPoints::Type type, CharacterType characterType, RoomType room, bool takeSeat);
    PointView* GetRandomPoint(MapPoints::Type type, RoomType room = RoomType::None) const;
    static void FreePoint(PointView* point);
    bool IsFreeRoomPoint(const RoomView& room);
    PointView* GetRoomPoint(EntityBehaviourBase& character, RoomView& room, bool takeSeat);
    void RemoveFromQueue(const EntityBehaviourBase& /*character*/) {}
    /// Where the camera looks to show a room; null when it has no such point.
    Node* GetFocusPoint(RoomType roomType, bool tutorial = false) const;

    /// The level's save has reached the points.
    Event<> OnNeedChangeData;

private:
    void SaveLevelLoaded();

    Inject<LevelSystem> _levels;
    std::vector<Handle<PointView>> _all;
};

} // namespace qa

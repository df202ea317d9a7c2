#pragma once

#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/characters/CharacterType.h"
#include "game/world/points/MapPoints.h"
#include "game/world/rooms/RoomType.h"

namespace qa {

class LevelSystem;
class Node;
class PointView;

/// The map points of the current level, in the order of the scene. As a room, `None` means any.
// PENDING: taking and freeing points, the lookups of graves and storages, and the queues.
class MapPointsFactory : public Object {
public:
    MapPointsFactory();

    void OnLevelLoaded();
    void OnDestroyLevel();

    std::vector<PointView*> GetAllPoints(MapPoints::Type type, CharacterType characterType, RoomType room,
                                         bool availableOnly) const;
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

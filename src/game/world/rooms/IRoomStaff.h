#pragma once

#include "engine/object/Math.h"
#include "game/data/types/CharacterType.h"
#include "game/data/types/RoomType.h"
#include "game/world/points/SharedBehaviour.h"

namespace qa {

class CharacterView;
class GameProgress;
class RoomPointView;

/// What rooms, their items and their points ask of the staff: hiring a room's workers, counting them, the builders of a
/// site, and what a worker does at a point.
class IRoomStaff {
public:
    virtual ~IRoomStaff() = default;

    /// A worker of that room, who appears at a work place or in its queue.
    virtual CharacterView& SpawnDefaultCharacter(RoomType roomType, CharacterType type) = 0;
    virtual int GetCharactersCount(RoomType room, CharacterType type) const = 0;
    /// A site that stands until the timer completes. `upgradeRoomType` is `None` for something new.
    virtual void SpawnBuilders(GameProgress& timer, Vec3 position, Vec3 scale, RoomType upgradeRoomType) = 0;
    /// One work cycle at the point, under its progress bar, that each worker who arrives there is handed.
    virtual SharedBehaviour MakeRoomLogic(RoomPointView* point) = 0;
};

} // namespace qa

#pragma once

#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/world/rooms/RoomType.h"

namespace qa {

class LevelSystem;
class RoomView;

/// The rooms of the current level.
class RoomsFactory : public Object {
public:
    void OnLoadedLevel();

    /// Null when the level has no such room.
    RoomView* GetRoom(RoomType type) const;
    /// Soft currency per 30 seconds.
    float GetIncome() const;

    Event<> ItemUpgradeEvent;

private:
    Inject<LevelSystem> _levels;
    std::vector<Handle<RoomView>> _rooms;
};

} // namespace qa

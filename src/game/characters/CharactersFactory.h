#pragma once

#include <vector>

#include "engine/object/Math.h"
#include "engine/scene/NodePool.h"
#include "game/core/ITickableSystem.h"
#include "game/world/rooms/RoomType.h"

namespace qa {

class BuildingObjectView;
class GameProgress;

/// Spawns, ticks and removes the construction sites of the level.
// PENDING: the characters.
class CharactersFactory : public Object, public ITickableSystem {
public:
    CharactersFactory();

    void Tick(float deltaTime) override;
    void OnDestroyLevel();

    /// A site that stands until the timer completes. `upgradeRoomType` is `None` for something new.
    void SpawnBuilders(GameProgress& timer, Vec3 position, Vec3 scale, RoomType upgradeRoomType);
    void RemoveBuilders(BuildingObjectView& site);
    const std::vector<Handle<BuildingObjectView>>& Builders() const { return _builders; }

private:
    NodePool<BuildingObjectView> _buildersPool;
    std::vector<Handle<BuildingObjectView>> _builders;
};

} // namespace qa

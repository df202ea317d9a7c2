#include "game/characters/CharactersFactory.h"

#include "game/data/Prefabs.h"
#include "game/world/construction/BuildingObjectView.h"

namespace qa {

namespace {

constexpr int SitePoolSize = 5;

} // namespace

CharactersFactory::CharactersFactory()
    : _buildersPool(Resolve<Prefabs>().Require<BuildingObjectView>(), SitePoolSize, "Builders") {}

void CharactersFactory::Tick(float /*deltaTime*/) {
    for (BuildingObjectView* site : _builders) {
        site->Tick();
    }
}

void CharactersFactory::OnDestroyLevel() {
    while (!_builders.empty()) {
        RemoveBuilders(*_builders.front());
    }
}

void CharactersFactory::SpawnBuilders(GameProgress& timer, Vec3 position, Vec3 scale, RoomType upgradeRoomType) {
    BuildingObjectView& site = _buildersPool.Take();
    site.Init(timer, position, scale, upgradeRoomType);
    _builders.emplace_back(&site);
}

void CharactersFactory::RemoveBuilders(BuildingObjectView& site) {
    site.OnDestroyLevel();
    std::erase(_builders, &site);
    _buildersPool.Return(site);
}

} // namespace qa

/*
 * Gathers the location entries once in Init and, at each opening, gives every entry the corpse
 * figure to show. The current map gets the number the player has reached, the others the number
 * their balance row asks for.
 */
#include "game/progression/maps/MapsWindow.h"

#include <algorithm>

#include "engine/object/Numbers.h"
#include "engine/scene/Node.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/progression/maps/MapsWindowItem.h"

namespace qa {

QA_COMPONENT(MapsWindow);

namespace {

int CorpsesNeededFor(int mapId) {
    const std::vector<MapConfig>& rows = Resolve<GameBalanceConfigs>().DefaultBalance().MapConfigs;
    const auto row = std::ranges::find(rows, mapId, &MapConfig::Id);
    // A map without a balance row counts as needing 0 corpses.
    return row != rows.end() ? row->Corpse : 0;
}

} // namespace

void MapsWindow::Init() {
    for (MapsWindowItem* map : GetNode().FindAllInChildren<MapsWindowItem>()) {
        map->Init();
        _maps.emplace_back(map);
    }
    BaseWindow::Init();
}

void MapsWindow::Open(const Arguments& arguments) {
    const int buried = ToInt(Resolve<GameParamFactory>().GetParamValue<GameSystem>(GameParamType::Corpses));
    for (MapsWindowItem* map : _maps) {
        // If the player is on map 2, entry 2 gets the player's own count and entry 3 gets what map
        // 3 requires.
        map->Redraw(map->Id() == Resolve<GameSystem>().MapId() ? buried : CorpsesNeededFor(map->Id()));
    }
    BaseWindow::Open(arguments);
}

void MapsWindow::UpdateLocalization() {
    std::ranges::for_each(_maps, &MapsWindowItem::UpdateLocalization);
}

} // namespace qa

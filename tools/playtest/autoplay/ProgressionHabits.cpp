/*
 * Spends on longer aims: research, points of the town's map, and the move to the next location.
 * Each habit picks its target from the game's data, checks that it is open and not put off, and
 * then walks there from the HUD. Success is read from the game's state afterwards and not from the
 * presses, so a tap that changed nothing still puts the target off.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/events/map/MapEventPointView.h"
#include "game/progression/improvements/ImprovementItem.h"
#include "game/progression/improvements/ImprovementsSystem.h"
#include "game/progression/maps/LocationPointItem.h"
#include "game/progression/maps/LocationsWindow.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "playtest/autoplay/Habits.h"
#include "playtest/autoplay/Player.h"

namespace qa {

namespace {

/// Starts from the HUD and presses these one after another, as far as it gets.
bool PressInTurn(Player& player, std::initializer_list<std::string> paths) {
    player.CloseWindows();
    // The first failed press ends the walk; later paths are not tried.
    return std::ranges::all_of(paths, [&player](const std::string& path) {
        const bool pressed = player.Press(path);
        player.Glance();
        return pressed;
    });
}

const ImprovementItem* CheapestResearch() {
    const ImprovementItem* cheapest = nullptr;
    for (const ImprovementItem* item : Resolve<ImprovementsSystem>().Items()) {
        // Only a strictly lower price replaces the choice, so of prices 50, 30 and 30 the first 30
        // wins. Null when nothing can be bought.
        if (item->CanBuy() && (cheapest == nullptr || item->Config()->Price < cheapest->Config()->Price)) {
            cheapest = item;
        }
    }
    return cheapest;
}

bool CanUnlock(const MapEventPointView* point) {
    // A point that takes no time to build needs no free worker.
    const bool hasBuilder =
        point->Config()->BuildingTime <= 0 || Resolve<GameSystem>().IsEnoughCurrency(GameParamType::Workers, 1);
    return !point->IsBought() && !point->Timer()->IsActive() && point->CanBuy() && hasBuilder;
}

bool CanMoveTo(int id) {
    const std::vector<MapConfig>& maps = Resolve<GameBalanceConfigs>().DefaultBalance().MapConfigs;
    const auto map = std::ranges::find(maps, id, &MapConfig::Id);
    const float buried = Resolve<GameParamFactory>().GetParamValue<GameSystem>(GameParamType::Corpses);
    // The end test guards the reads of `map` after it, so an id without a configuration is
    // refused.
    return map != maps.end() && !map->IsEvent && buried >= static_cast<float>(map->Corpse) &&
           Resolve<Templates>().Has(LevelSystem::TemplateOf(id));
}

} // namespace

bool StartResearch(Player& player) {
    const ImprovementItem* item = CheapestResearch();
    // Only the cheapest is considered: while it is put off, no dearer one is started in its place.
    if (item == nullptr || !Resolve<GameFlags>().Has(GameFlag::ResearchesOpened) || player.HasPutOff(*item)) {
        return false;
    }
    PressInTurn(player, {"ImprovementButton", EnumName(item->TabType()) + "Tab", item->GetNode().Name(), "Improve"});
    return player.PutOffUnless(item->Progress() != nullptr, *item);
}

bool UnlockTownPoint(Player& player) {
    const std::vector<MapEventPointView*> points = Resolve<LevelEventsFactory>().GetCorpsePoints();
    const auto point = std::ranges::find_if(points, &CanUnlock);
    if (point == points.end() || !Resolve<GameFlags>().Has(GameFlag::LocationsOpened) || player.HasPutOff(**point)) {
        return false;
    }
    PressInTurn(player, {"LocationsButton"});
    if (const auto* window = Player::Sees<LocationsWindow>()) {
        const auto items = window->GetNode().FindAllInChildren<LocationPointItem>();
        // The point's place in `points` picks the tile, which relies on the window listing its
        // tiles in the order of `GetCorpsePoints`. A place beyond the tiles makes `at` throw.
        player.ScrollToAndPress(*items.at(point - points.begin())->GetTutorialButton());
    }
    // A bought point or a running timer makes `CanUnlock` false, which is the sign that the press
    // worked.
    return player.PutOffUnless(!CanUnlock(*point), **point);
}

bool MoveOn(Player& player) {
    const auto& game = Resolve<GameSystem>();
    const int next = game.MapId() + 1;
    // The game itself stands for the move as the subject put off.
    if (game.GamePaused() || !CanMoveTo(next) || player.HasPutOff(game)) {
        return false;
    }
    PressInTurn(player, {"MapButtons", fmt::format("Map{}/View/Relocate", next), "Actions/Confirm"});
    // The map's id is compared only once the pause is over, and glancing is what plays the frames
    // until then.
    while (game.GamePaused()) {
        player.Glance();
    }
    return player.PutOffUnless(game.MapId() == next, game);
}

} // namespace qa

/*
 * Works out the credit a newly arrived task starts with, by holding its goal against the present
 * rooms, staff and burial count. The burial total is handled on its own because it can be owed in
 * part; other kinds go through IsMet, a yes or no that turns into the whole missing amount. The
 * task itself is only read: adding the amount is left to the caller.
 */
#include "game/meta/tasks/MetGoals.h"

#include <cmath>

#include "game/characters/CharactersFactory.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/meta/tasks/GameTask.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

// A room that the location lacks counts as not reached, so its task stays to be earned.
bool HasRoomReached(RoomType type, int level) {
    const RoomView* room = Resolve<RoomsFactory>().GetRoom(type);
    return room != nullptr && room->Level() >= level;
}

bool IsCemeteryFullOf(CharacterType staff) {
    const int hired = Resolve<CharactersFactory>().GetCharactersCount(RoomType::Cemetery, staff);
    // With 4 seats, 4 hired meet the goal and 3 do not.
    return Resolve<RoomsFactory>().GetParamCurrentValue(RoomType::Cemetery, GameParamType::Seats) <=
           static_cast<float>(hired);
}

bool IsMet(const GameTask& task) {
    const RoomItemView* item = task.FindItem();
    switch (task.Type()) {
        case GameEvents::Launch:
        case GameEvents::NeedHard:
        case GameEvents::NeedSoft:
            return true;
        case GameEvents::BuyRoomItem:
            return item != nullptr && item->IsBought();
        case GameEvents::UpgradeRoomItem:
            return item != nullptr && item->IsCapLevel();
        case GameEvents::ReachItemLevel:
        case GameEvents::TrainMortician:
        case GameEvents::TrainGardener:
            // An item at its cap cannot be raised any further, so it meets the goal even when the
            // count falls short of the need.
            return item != nullptr && (item->IsCapLevel() || task.CurrentCount() >= task.NeedCount());
        case GameEvents::UpgradeRoom:
            return HasRoomReached(task.GetRoomId(), RoomConfig::MaxLevel);
        case GameEvents::BuyRoom:
            return HasRoomReached(task.GetRoomId(), 1);
        case GameEvents::BuyGravePlaces:
            return Resolve<RoomsFactory>().GetLockedRoomItem(RoomType::Cemetery) == nullptr;
        case GameEvents::BuyMortician:
            return IsCemeteryFullOf(CharacterType::Default);
        case GameEvents::BuyGardener:
            return IsCemeteryFullOf(CharacterType::Gardener);
        default:
            return false;
    }
}

} // namespace

std::optional<float> ProgressAlreadyMade(const GameTask& task) {
    if (task.Type() == GameEvents::ReachBuriedCorpses) {
        const float buried = std::trunc(Resolve<GameParamFactory>().GetParamValue<GameSystem>(GameParamType::Corpses));
        // With 12.7 corpses and a count of 5, 12 - 5 = 7 is owed; with a count of 12, nothing.
        return buried > task.CurrentCount() ? std::optional(buried - task.CurrentCount()) : std::nullopt;
    }
    return IsMet(task) ? std::optional(task.NeedCount() - task.CurrentCount()) : std::nullopt;
}

} // namespace qa

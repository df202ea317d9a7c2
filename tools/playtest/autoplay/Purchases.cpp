/*
 * Decides what to buy next without buying it. `AllForSale` gathers the rooms and items on offer,
 * leaves out those put off, and sorts them by price. `NextPurchase` then finds the first offer
 * that serves the current task and the first that pays off, and weighs the two. The result may
 * cost more than the player holds, so the caller has to check the cash.
 */
#include "playtest/autoplay/Purchases.h"

#include <algorithm>
#include <vector>

#include "game/core/loading/CalculationComponent.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"
#include "playtest/autoplay/Player.h"

namespace qa {

namespace {

/// For a task the player saves up that long; beyond it, more income is the quicker way.
constexpr double PatienceSeconds = 60;

float Held(GameParamType type) {
    return Resolve<GameParamFactory>().GetParamValue<GameSystem>(type);
}

bool IsForSale(const RoomView& room) {
    const RoomConfig& row = room.Config();
    if (!(room.Unlocked() || RoomView::IsAlwaysOpen(room.Type())) || room.IsUpgrading()) {
        return false;
    }
    // An unbuilt room with a corpse price depends on the number buried alone; the free worker
    // below is not asked for.
    if (room.Level() == 0 && row.CorpsePrice > 0) {
        return Held(GameParamType::Corpses) >= static_cast<float>(row.CorpsePrice);
    }
    return (room.Level() == 0 ? row.PriceLevel1 > 0 : room.CanUpgrade()) &&
           Resolve<GameSystem>().IsEnoughCurrency(GameParamType::Workers, 1);
}

/// For cash, in the room window.
bool IsForSale(const RoomItemView& item) {
    // The room is tested for null before its level is read, and it must be built already.
    return item.RoomType() != RoomType::Cemetery && !item.Config().BoughtForHard && item.Room() != nullptr &&
           item.Room()->Level() > 0 && item.IsEnoughLevel() && !item.IsCapLevel();
}

/// The cheapest first.
std::vector<Purchase> AllForSale(const Player& player) {
    const auto& rooms = Resolve<RoomsFactory>();
    std::vector<Purchase> all;
    for (RoomView* room : rooms.GetRooms()) {
        if (IsForSale(*room)) {
            all.push_back({room, nullptr, room->UpgradePrice()});
        }
    }
    for (RoomItemView* item : rooms.GetRoomItems()) {
        if (IsForSale(*item)) {
            all.push_back({item->Room(), item, item->Price()});
        }
    }
    std::erase_if(all, [&player](const Purchase& purchase) { return player.HasPutOff(purchase.Subject()); });
    // The sort is stable, so at equal prices rooms stay ahead of items, as they were added.
    std::ranges::stable_sort(all, {}, &Purchase::price);
    return all;
}

/// Whether it is what the task asks for, or a step toward the room level that the task needs.
bool Serves(const Purchase& purchase, const GameTask& task) {
    const RoomItemView* wanted = task.FindItem();
    // While the wanted item is for sale nothing else serves the task. If it is not, any offer in
    // the task's room does, which may raise the room far enough to free it.
    if (wanted != nullptr && IsForSale(*wanted)) {
        return purchase.item == wanted;
    }
    return (task.IsRoomTask() || task.IsRoomItemTask()) && purchase.room->Type() == task.GetRoomId();
}

bool PaysOff(const Purchase& purchase) {
    // Rooms always count; an item without income is chosen only for a task.
    return purchase.item == nullptr || purchase.item->Config().Income > 0;
}

} // namespace

const Object& Purchase::Subject() const {
    return item != nullptr ? static_cast<const Object&>(*item) : *room;
}

std::optional<Purchase> NextPurchase(const Player& player) {
    const std::vector<Purchase> all = AllForSale(player);
    const GameTask* task = Resolve<TaskSystem>().GetCurrentTask();
    const float withinReach =
        Held(GameParamType::Soft) + Resolve<CalculationComponent>().GetIncomeByTime(PatienceSeconds);
    const auto forTask =
        std::ranges::find_if(all, [task](const Purchase& offer) { return task != nullptr && Serves(offer, *task); });
    const auto forIncome = std::ranges::find_if(all, PaysOff);
    // With 200 in cash and 100 to come within the minute, the reach is 300. If the cheapest earner
    // costs 50, a task's offer at 280 is taken and one at 350 is passed over for the earner.
    // Should that cost 400, the 350 is taken, being the cheaper.
    if (forTask != all.end() && (forIncome == all.end() || forTask->price <= std::max(withinReach, forIncome->price))) {
        // Built anew to set the task mark, which the offers in the list leave false.
        return Purchase{forTask->room, forTask->item, forTask->price, true};
    }
    return forIncome != all.end() ? std::optional(*forIncome) : std::nullopt;
}

} // namespace qa

#include <algorithm>
#include <array>

#include "engine/scene/Node.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/progression/cards/BuyNewCardsWindow.h"
#include "game/progression/cards/CardInfoWindow.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/windows/WindowTabView.h"
#include "game/ui/rooms/NewBuildingWindow.h"
#include "game/ui/rooms/RoomInfoItem.h"
#include "game/ui/rooms/RoomInfoWindow.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"
#include "playtest/autoplay/Habits.h"
#include "playtest/autoplay/Player.h"
#include "playtest/autoplay/Purchases.h"

namespace qa {

namespace {

/// Where to tap a room, from its middle: someone may be standing in the way.
constexpr std::array TapSpots{Vec3{0}, Vec3{0.5F, 0, -0.5F}, Vec3{-0.5F, 0, 0.5F}};

/// The window that a tap on the room opens, if that is on the screen.
BaseWindow* ShownWindowOf(const RoomView& room) {
    if (room.Level() == 0) {
        return Player::Sees<NewBuildingWindow>();
    }
    auto* window = Player::Sees<RoomInfoWindow>();
    return window != nullptr && window->CurrentRoom() == &room ? window : nullptr;
}

BaseWindow* Visit(Player& player, const RoomView& room, bool followsTask) {
    // The window of an unbuilt room does not tell which room it is for.
    if (room.Level() > 0 && ShownWindowOf(room) != nullptr) {
        return ShownWindowOf(room);
    }
    player.CloseWindows();
    if (followsTask && player.Press("TaskButton")) {
        player.Glance();
    }
    for (const Vec3 spot : TapSpots) {
        player.TapInWorld(room.GetNode().Position() + spot);
        if (BaseWindow* window = ShownWindowOf(room)) {
            return window;
        }
        player.CloseWindows();
    }
    return nullptr;
}

void ShowTab(Player& player, const BaseWindow& window, WindowTabType type) {
    for (const WindowTabView* tab : window.GetNode().FindAllInChildren<WindowTabView>()) {
        if (tab->Type() == type && !tab->IsSelected()) {
            player.Press(tab);
        }
    }
}

/// One button starts the room's next level and, when that is built, applies it.
bool PressRoomButton(Player& player, const RoomView& room, bool followsTask) {
    const BaseWindow* window = Visit(player, room, followsTask);
    if (window == nullptr) {
        return false;
    }
    ShowTab(player, *window, WindowTabType::RoomUpgrade);
    const int level = room.Level();
    const bool wasUpgrading = room.IsUpgrading();
    player.Press(window->GetNode().FindInChildren<ProgressButton>());
    return room.Level() != level || room.IsUpgrading() != wasUpgrading;
}

bool BuyItem(Player& player, const RoomItemView& item, bool followsTask) {
    const auto* window = dynamic_cast<RoomInfoWindow*>(Visit(player, *item.Room(), followsTask));
    if (window == nullptr) {
        return false;
    }
    ShowTab(player, *window, WindowTabType::RoomItems);
    const int level = item.Level();
    const RoomInfoItem* tile = window->GetButton(item.Id());
    // Without the cash, the button offers an ad.
    if (tile != nullptr && player.ScrollToAndPress(tile->Button()) && item.CanBuy()) {
        player.Press(&window->UpgradeButton());
    }
    return item.Level() > level;
}

/// Whether the item stands at the cap that the manager's level sets, as the room window reckons it.
bool IsHeldByManager(const RoomItemView& item, const CardUI& card) {
    const RoomItemCapConfig* last = nullptr;
    for (const RoomItemCapConfig& row : Resolve<GameBalanceConfigs>().DefaultBalance().ItemsCap) {
        if (row.RoomType == item.RoomType() && row.Id == item.Id() && row.CharacterLevel <= card.Level()) {
            last = &row;
        }
    }
    return last != nullptr && last->CharacterLevel == card.Level() && last->LevelCap < item.Config().Cap &&
           item.Level() >= last->LevelCap;
}

/// Whether the room's next level, or one of its items, waits for its manager to go up a level.
bool WaitsForManager(const RoomView& room, const CardUI& card) {
    if (room.Level() == 0 || room.IsUpgrading()) {
        return false;
    }
    if (room.CanUpgrade() && !card.IsCardReachedUpgradeLvl(room.Level(), room.Config())) {
        return true;
    }
    const auto items = Resolve<RoomsFactory>().GetRoomItems(room.Type());
    return std::ranges::any_of(items, [&card](const RoomItemView* item) { return IsHeldByManager(*item, card); });
}

} // namespace

bool RaiseWaitedForManager(Player& player) {
    // The tutorial of a manager's level, when it is due, shows that itself.
    const std::vector<int>& queued = Resolve<TutorialSystem>().GetData();
    if (std::ranges::find(queued, TutorialIds::CardUpgrade) != queued.end()) {
        return false;
    }
    const auto& game = Resolve<GameSystem>();
    for (RoomView* room : Resolve<RoomsFactory>().GetRooms()) {
        CardUI* card = Resolve<CardsFactory>().GetCardByRoomType(room->Type());
        if (card == nullptr || (card->IsExists() && !card->Assigned()) || player.HasPutOff(*card) ||
            !WaitsForManager(*room, *card)) {
            continue;
        }
        // What the level lacks, for gems, in the room window's manager block; nothing when it lacks nothing.
        const auto missing = static_cast<float>(std::max(0, card->GetAmountUpgrade() - card->Amount()));
        const float tokens = std::max(0.0F, card->GetPriceUpgrade(0) - game.GetTokenAmount());
        const float price =
            tokens + missing * static_cast<float>(Resolve<GameBalanceConfigs>().DefaultBalance().NewCardHardPrice);
        if (!game.IsEnoughCurrency(GameParamType::Hard, price)) {
            continue;
        }
        const int level = card->Level();
        if (Visit(player, *room, false) != nullptr && player.Press("Manager") && Player::Sees<CardInfoWindow>()) {
            player.Press("Actions/Upgrade");
            if (Player::Sees<BuyNewCardsWindow>() != nullptr) {
                player.Press("BuyNewCards/Window/Content/Buy");
            }
        }
        return player.PutOffUnless(card->Level() > level, *card);
    }
    return false;
}

bool ApplyFinishedBuilding(Player& player) {
    for (const RoomView* room : Resolve<RoomsFactory>().GetRooms()) {
        const GameProgress* timer = room->BuildingTimer();
        if (timer != nullptr && timer->IsCompleted() && !player.HasPutOff(*room)) {
            return player.PutOffUnless(PressRoomButton(player, *room, false), *room);
        }
    }
    return false;
}

bool BuySomething(Player& player) {
    const std::optional<Purchase> next = NextPurchase(player);
    if (!next || !Resolve<GameSystem>().IsEnoughCurrency(GameParamType::Soft, next->price)) {
        return false;
    }
    const bool bought = next->item != nullptr ? BuyItem(player, *next->item, next->isForTask)
                                              : PressRoomButton(player, *next->room, next->isForTask);
    return player.PutOffUnless(bought, next->Subject());
}

} // namespace qa

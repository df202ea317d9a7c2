#include <array>

#include "engine/scene/Node.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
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

} // namespace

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

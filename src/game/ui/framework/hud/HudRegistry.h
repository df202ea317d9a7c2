#pragma once

#include <functional>
#include <map>

#include "game/data/types/GamePlayElement.h"
#include "game/data/types/RoomType.h"
#include "game/data/types/StoreGroupId.h"
#include "game/ui/framework/badges/BadgeNotificationType.h"
#include "game/ui/framework/hud/OrderCounts.h"

namespace qa {

/// What the buttons of the HUD open and what its badges count. The HUD knows only the kinds of its buttons and badges;
/// the windows and the counts belong to the features, which register them as the game is put together.
class HudRegistry {
public:
    /// Opens the window of a button; false when there is nothing to open yet.
    using Opener = std::function<bool()>;
    using Counter = std::function<int()>;
    /// Opens the store at that shelf.
    using StoreOpener = std::function<void(StoreGroupId)>;

    /// One opener a kind, and one counter a type: a second is a mistake.
    void RegisterOpener(GamePlayElement kind, Opener open);
    void RegisterCounter(BadgeNotificationType type, Counter count);
    void RegisterStore(StoreOpener open);

    /// What the HUD asks of the rooms of the level, which decide when some of its buttons show.
    struct Rooms {
        std::function<bool(RoomType)> isBought;
        std::function<bool(RoomType)> isAvailable;
        std::function<bool(RoomType)> stands;
    };
    void RegisterRooms(Rooms rooms);
    /// Where the clients' orders are counted.
    void RegisterOrders(std::function<OrderCounts()> count);

    /// A kind without an opener has nothing of its own to open, which is not a failure.
    bool Open(GamePlayElement kind) const;

    /// 0 for a type without a counter.
    int Count(BadgeNotificationType type) const;
    /// What a currency of the HUD opens when pressed; nothing before the store is registered.
    void OpenStore(StoreGroupId focus) const;

    /// False for all of them before the rooms are registered.
    bool IsBoughtRoom(RoomType type) const { return _rooms.isBought && _rooms.isBought(type); }
    bool IsAvailableRoom(RoomType type) const { return _rooms.isAvailable && _rooms.isAvailable(type); }
    /// The level has a room of that type, bought or not.
    bool HasRoom(RoomType type) const { return _rooms.stands && _rooms.stands(type); }
    /// None before the orders are registered.
    OrderCounts CountOrders() const { return _orders ? _orders() : OrderCounts{}; }

private:
    std::map<GamePlayElement, Opener> _openers;
    std::map<BadgeNotificationType, Counter> _counters;
    StoreOpener _store;
    Rooms _rooms;
    std::function<OrderCounts()> _orders;
};

} // namespace qa

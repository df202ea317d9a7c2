/*
 * Holds the callbacks that features hand in and runs them when the HUD asks. Registering the same
 * thing twice throws, while asking before anything is registered gives a default answer.
 */
#include "game/ui/framework/hud/HudRegistry.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace qa {

void HudRegistry::RegisterOpener(GamePlayElement kind, Opener open) {
    // `emplace` leaves an existing entry as it is, so the first opener is still in place after the
    // throw.
    if (!_openers.emplace(kind, std::move(open)).second) {
        throw std::logic_error("The HUD button " + EnumName(kind) + " has an opener already");
    }
}

void HudRegistry::RegisterCounter(BadgeNotificationType type, Counter count) {
    if (!_counters.emplace(type, std::move(count)).second) {
        throw std::logic_error("The badge " + EnumName(type) + " has a counter already");
    }
}

void HudRegistry::RegisterStore(StoreOpener open) {
    if (_store) {
        throw std::logic_error("The HUD has a store already");
    }
    _store = std::move(open);
}

void HudRegistry::RegisterRooms(Rooms rooms) {
    // `isBought` stands for the whole set in this check, so it must be filled in any set handed
    // over.
    if (_rooms.isBought) {
        throw std::logic_error("The HUD has its rooms already");
    }
    _rooms = std::move(rooms);
}

void HudRegistry::RegisterOrders(std::function<OrderCounts()> count) {
    if (_orders) {
        throw std::logic_error("The HUD counts its orders already");
    }
    _orders = std::move(count);
}

bool HudRegistry::Open(GamePlayElement kind) const {
    const auto found = _openers.find(kind);
    // A kind without an opener gives true, so the caller does not take it for a locked button.
    return found == _openers.end() || found->second();
}

int HudRegistry::Count(BadgeNotificationType type) const {
    const auto found = _counters.find(type);
    return found != _counters.end() ? found->second() : 0;
}

void HudRegistry::OpenStore(StoreGroupId focus) const {
    if (_store) {
        _store(focus);
    }
}

} // namespace qa

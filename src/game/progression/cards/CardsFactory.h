#pragma once

#include <deque>

#include "game/progression/cards/CardUI.h"

namespace qa {

class GameBalanceConfigs;

/// Holds one card for each row of the balance.
// PENDING: boxes, `CanUpgradeCards`, and the show of an upgraded manager.
class CardsFactory : public Object {
public:
    void Init();

    /// In the order of their rows.
    const std::deque<CardUI>& Cards() const { return _all; }
    /// Null when no card has that id.
    CardUI* GetCard(int id);
    /// Null for a room that has no manager.
    CardUI* GetCardByRoomType(RoomType roomType);

    /// Adds duplicates to the card with that id; does nothing when there is none.
    void AddCard(int id, int amount);
    /// Every card back to none held, at level 0 and unassigned.
    void Clear();

private:
    Inject<GameBalanceConfigs> _balance;

    std::deque<CardUI> _all;
};

} // namespace qa

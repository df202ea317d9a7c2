#pragma once

#include <deque>

#include "game/progression/cards/CardUI.h"

namespace qa {

class GameBalanceConfigs;

/// Holds one card for each row of the balance.
// PENDING: gaining and saving cards, boxes, and the show of an upgraded manager.
class CardsFactory : public Object {
public:
    void Init();

    /// Null for a room that has no manager.
    CardUI* GetCardByRoomType(RoomType roomType);

private:
    Inject<GameBalanceConfigs> _balance;

    std::deque<CardUI> _all;
};

} // namespace qa

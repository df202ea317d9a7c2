#include "game/progression/cards/CardsFactory.h"

#include <algorithm>

#include "game/data/balance/GameBalanceConfigs.h"

namespace qa {

void CardsFactory::Init() {
    for (const CardConfig& row : _balance->DefaultBalance().Cards) {
        _all.emplace_back().Init(row);
    }
}

CardUI* CardsFactory::GetCard(int id) {
    const auto found = std::ranges::find(_all, id, [](const CardUI& card) { return card.Config().Id; });
    return found != _all.end() ? &*found : nullptr;
}

void CardsFactory::AddCard(int id, int amount) {
    if (CardUI* card = GetCard(id)) {
        card->IncreaseAmount(amount);
    }
}

void CardsFactory::Clear() {
    for (CardUI& card : _all) {
        card.SetCardParams(0, 0, false);
    }
}

CardUI* CardsFactory::GetCardByRoomType(RoomType roomType) {
    const auto found = std::ranges::find(_all, roomType, [](const CardUI& card) { return card.Config().RoomType; });
    return found != _all.end() ? &*found : nullptr;
}

} // namespace qa

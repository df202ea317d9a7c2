#include "game/progression/cards/CardUI.h"

#include "game/core/boosts/BoostSystem.h"
#include "game/data/balance/RoomRows.h"

namespace qa {

void CardUI::SetCardParams(int amount, int level, bool assigned) {
    _amount = amount;
    _level = level;
    _assigned = assigned;
}

float CardUI::GetCardBonusValue(int nextLevel) const {
    return _boosts->GetCardBoostValue(_config->RoomType) * static_cast<float>(_level + nextLevel);
}

bool CardUI::IsCardReachedUpgradeLvl(int roomLevel, const RoomConfig& roomConfig) const {
    return (roomLevel == 1 && _level >= roomConfig.NeedManagerLvl2) ||
           (roomLevel == 2 && _level >= roomConfig.NeedManagerLvl3);
}

} // namespace qa

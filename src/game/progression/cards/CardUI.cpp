#include "game/progression/cards/CardUI.h"

#include <algorithm>
#include <array>

#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/balance/RoomRows.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/world/LevelView.h"

namespace qa {

namespace {

/// From this level on, each level needs five duplicates more than the one before.
constexpr int FirstSteadyLevel = 3;
constexpr int DuplicatesPerLevel = 5;
constexpr std::array<int, FirstSteadyLevel> FirstLevelsDuplicates{1, 2, 5};

} // namespace

void CardUI::IncreaseAmount(int amount) {
    if (_level == 0) {
        _level = 1;
    }
    _amount += amount;
    const LevelView* level = Resolve<LevelSystem>().CurrentLevel();
    Resolve<AppEventProvider>().TriggerEvent(
        AppEventType::Analytics, GameEvents::OpenCharacter,
        {Resolve<GameSystem>().MapId(), level != nullptr ? level->LevelName() : std::string(), _config->Id,
         _config->Name, std::max(1, amount), _amount, "case"});
    Resolve<UIFactory>().UpdateBadges(BadgeNotificationType::Cards);
}

int CardUI::GetAmountUpgrade() const {
    return _level < FirstSteadyLevel ? FirstLevelsDuplicates.at(_level) : DuplicatesPerLevel * (_level - 1);
}

float CardUI::GetPriceUpgrade(int level) const {
    const auto price = static_cast<float>(_balance->DefaultBalance().CardTokensUpgradePrice);
    if (_level <= 1) {
        return _level == 0 ? 0 : price;
    }
    return price * static_cast<float>(level == 0 ? _level : level);
}

bool CardUI::CouldBeUpgraded() const {
    return _amount >= GetAmountUpgrade() &&
           Resolve<GameSystem>().IsEnoughCurrency(GameParamType::Tokens, GetPriceUpgrade());
}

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

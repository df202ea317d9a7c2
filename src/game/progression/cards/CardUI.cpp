/*
 * Holds a card's progress and the rules for its next level. Duplicates arrive through
 * IncreaseAmount, saved values through SetCardParams, and upgrades go out to CardsFactory, which
 * calls back into RaiseLevel and ReportUpgrade. Costs and bonus are worked out from the current
 * level on each call, so a caller that needs the old cost must read it before the level rises.
 */
#include "game/progression/cards/CardUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/object/Numbers.h"
#include "game/characters/CharactersFactory.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/balance/RoomRows.h"
#include "game/data/text/PrettyPrint.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/world/LevelView.h"

namespace qa {

namespace {

// Duplicates for the first three levels; from then on five more each time.
constexpr int FirstLevelsNeed[] = {1, 2, 5};
constexpr int NeedPerLevel = 5;

} // namespace

// Level 2 takes 5 from the table, level 3 takes 5 * 3 - 5 = 10 and level 4 takes 15. A negative
// level counts as 0.
int CardUI::GetAmountUpgrade() const {
    if (_level < static_cast<int>(std::size(FirstLevelsNeed))) {
        return FirstLevelsNeed[std::max(_level, 0)];
    }
    return NeedPerLevel * _level - NeedPerLevel;
}

// With a balance price of 10, level 3 costs 30, or 50 when the argument is 5. At levels 0 and 1
// the argument has no effect.
float CardUI::GetPriceUpgrade(int level) const {
    const auto price = static_cast<float>(Resolve<GameBalanceConfigs>().DefaultBalance().CardTokensUpgradePrice);
    if (_level == 0) {
        return 0;
    }
    if (_level == 1) {
        return price;
    }
    return price * static_cast<float>(level != 0 ? level : _level);
}

bool CardUI::CouldBeUpgraded() const {
    return IsEnoughCharacterCards() && _game->IsEnoughCurrency(GameParamType::Tokens, GetPriceUpgrade(0));
}

// A room at a level other than 1 or 2 gets false, however high the card is.
bool CardUI::IsCardReachedUpgradeLvl(int roomLevel, const RoomConfig& roomConfig) const {
    return (roomLevel == 1 && _level >= roomConfig.NeedManagerLvl2) ||
           (roomLevel == 2 && _level >= roomConfig.NeedManagerLvl3);
}

void CardUI::Upgrade(bool forHard) {
    Resolve<CardsFactory>().UpgradeCard(*this, forHard);
}

// The duplicates are taken first because the need depends on the level: 7 held at level 2 become 2
// at level 3. The floor of 0 serves bought upgrades, where fewer than needed may be held.
void CardUI::RaiseLevel() {
    _amount = std::max(0, _amount - GetAmountUpgrade());
    ++_level;
}

void CardUI::IncreaseAmount(int amount) {
    // Owning the card costs none of the duplicates: a first win of 3 gives level 1 with all 3
    // kept, enough for the 2 that level 2 takes.
    if (_level == 0) {
        _level = 1;
    }
    _amount += amount;
    ReportOpened(amount);
    Resolve<UIFactory>().UpdateBadges(BadgeNotificationType::Cards);
}

void CardUI::AssignCharacter() {
    _assigned = true;
    Resolve<CharactersFactory>().SpawnCardCharacter(*_config);
    // This one run stands for level 1; later levels add theirs in CardsFactory::UpgradeCard.
    _boosts->RunCardBoost(_config->RoomType);
    UpdateEvent(*this);
}

// Raises no UpdateEvent, so restoring a card does not set off a save, and it leaves the tile for a
// later Redraw.
void CardUI::SetCardParams(int amount, int level, bool assigned) {
    _amount = amount;
    _level = level;
    _assigned = assigned;
    if (assigned) {
        Resolve<CharactersFactory>().SpawnCardCharacter(*_config);
    }
}

GameParamType CardUI::GetCardBoostParam() const {
    return _boosts->GetCardBoostParam(_config->RoomType);
}

float CardUI::GetCardBonusValue(int nextLevel) const {
    // What the room's boost comes to when it has run once for each level, as `Boost` stacks it.
    const float factor = _boosts->GetCardBoostValue(_config->RoomType);
    if (factor == 0) {
        return 0;
    }
    // Rounded to what a player can read, so that 1.1 three times shows as 1.3 and not 1.3000001.
    constexpr double Places = 1e4;
    // Each level adds the part of the factor above 1 instead of multiplying: 1.5 at level 2,
    // looking one level ahead, gives 1 + 0.5 * 3 = 2.5.
    const double value = 1 + (static_cast<double>(factor) - 1) * (_level + nextLevel);
    return static_cast<float>(std::round(value * Places) / Places);
}

std::string CardUI::GetCardBonusText() const {
    const std::string value = PrintNumber(GetCardBonusValue(0));
    switch (GetCardBoostParam()) {
        case GameParamType::CycleDelay:
            return fmt::format("x{}<sprite name=CycleDelay>", value);
        case GameParamType::Income:
            return fmt::format("x{}{}", value, _game->GetIconText(GameParamType::Soft));
        default:
            return {};
    }
}

std::string CardUI::GetCardDescText() const {
    const std::string value = PrintNumber(GetCardBonusValue(0));
    switch (GetCardBoostParam()) {
        case GameParamType::CycleDelay:
            return fmt::format("{}: <color=#{}>X{}<sprite name=CycleDelay>", PrettyPrint::ToLocalized("SPEED_UP_ON"),
                               _boostTextColor, value);
        case GameParamType::Income:
            return fmt::format("{}: <color=#{}>X{}{}", PrettyPrint::ToLocalized("INCREASE_INCOME_BY"), _boostTextColor,
                               value, _game->GetIconText(GameParamType::Soft));
        default:
            return {};
    }
}

void CardUI::ReportUpgrade(bool forHard) const {
    Resolve<AppEventProvider>().TriggerEvent(AppEventType::Analytics, GameEvents::UpgradeCard,
                                             {_config->Quality, forHard, _config->Name, _level});
}

void CardUI::ReportOpened(int amount) const {
    const LevelView* level = Resolve<LevelSystem>().CurrentLevel();
    // Sent after the amount was added, so it carries both the gain, reported as at least 1, and
    // the new total. Without a current level, 0 and an empty name go out.
    Resolve<AppEventProvider>().TriggerEvent(
        AppEventType::Analytics, GameEvents::OpenCharacter,
        {level != nullptr ? level->Id() : 0, level != nullptr ? level->LevelName() : std::string(), _config->Id,
         _config->Name, std::max(1, amount), _amount, "case"});
}

} // namespace qa

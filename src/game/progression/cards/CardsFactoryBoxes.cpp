/*
 * Rolls what a box holds and hands it over. RegisterRewards hooks the factory into GameSystem and
 * StoreBoxes; a granted box then runs through OpenBox, GetBoxItems and RollBox, where PickCard
 * chooses each card and ExtraReward adds the closing cash or tokens. ShowAndClaim opens the window
 * on the result and claims each entry through GameSystem, which for a card leads back to the grant
 * registered here and so to AddCard. Rolling changes nothing the player owns; only the claims do.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/object/Log.h"
#include "engine/object/Numbers.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/state/GameSystem.h"
#include "game/data/ContentIds.h"
#include "game/data/ITutorials.h"
#include "game/data/Random.h"
#include "game/data/Reward.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/monetization/store/StoreBoxes.h"
#include "game/progression/cards/CardUI.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/progression/cards/CaseOpeningWindow.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

namespace {

// Also the size of the filler entry in RollBox, so a change here reaches beyond the tutorial.
constexpr int TutorialCardAmount = 2;
constexpr double TutorialTokens = 25;
/// Cash for each tier when there is no income yet.
constexpr double SoftWithoutIncome = 150;
// Sets the lower bound of the token roll: tier 3 rolls from 15 to 40. At tier 8, the highest that
// RollBox accepts, both bounds are 40, so raising this or TooHighBoxTier without MostTokens would
// turn the range upside down.
constexpr int TokensPerTier = 5;
constexpr int MostTokens = 40;

// A weight of 0 keeps a card out of the draw. A tier other than these three weighs every card 0,
// so PickCard finds no candidate and RollBox turns to the fallback card.
int WeightOf(const CardConfig& card, int tier) {
    switch (tier) {
        case OfferIds::FreeBox:
            return card.RareBoxWeight;
        case OfferIds::EpicBox:
            return card.EpicBoxWeight;
        case OfferIds::LastBox:
            return card.LegendaryBoxWeight;
        default:
            return 0;
    }
}

void ReportBalanceError(std::string_view message) {
    Resolve<AppEventProvider>().ReportError("CardsFactory", "GetBoxItems", message);
}

} // namespace

// The grants capture `this`, so the factory has to live for as long as GameSystem and StoreBoxes
// may call them.
void CardsFactory::RegisterRewards() {
    GameSystem& game = Resolve<GameSystem>();
    game.RegisterReward(GameParamType::Card,
                        {.Grant = [this](double amount, GetCurrencyPlace, int id) { AddCard(id, ToInt(amount)); }});
    // The amount is ignored: one grant opens one box.
    game.RegisterReward(GameParamType::Box,
                        {.Grant = [this](double, GetCurrencyPlace place, int id) { OpenBox(id, place); }});
    game.RegisterBoxOpening([](const std::vector<Reward>& contents, GetCurrencyPlace place) {
        std::vector<CardsWindow::RewardConfig> shown;
        shown.reserve(contents.size());
        for (const Reward& entry : contents) {
            shown.emplace_back(entry.Type, entry.Amount, entry.Id);
        }
        ShowAndClaim(shown, place);
    });
    // Rolling and showing are handed over separately. The second callback only opens the window
    // and claims nothing, unlike ShowAndClaim.
    Resolve<StoreBoxes>().Register(
        [this](int tier, int min, int max) { return GetBoxItems(tier, min, max); },
        [](const Arguments& contents) { Resolve<WindowsSystem>().OpenWindow<CaseOpeningWindow>(contents); });
}

void CardsFactory::OpenBox(int id, GetCurrencyPlace place) {
    const auto& balance = _balance->DefaultBalance();
    // Outside an order both bounds are 1, so each card drawn by weight comes as a single copy.
    const bool fromOrder = place == GetCurrencyPlace::CompleteCorpseOrder;
    const auto contents = GetBoxItems(GameSystem::BoxTier(id), fromOrder ? balance.BoxMinAmountForOrder : 1,
                                      fromOrder ? balance.BoxMaxAmountForOrder : 1);
    if (!contents.empty()) {
        ShowAndClaim(contents, GetCurrencyPlace::Store);
    }
}

// Claims everything right after opening the window, without waiting for the show, so closing it
// early costs the player nothing.
void CardsFactory::ShowAndClaim(const std::vector<CardsWindow::RewardConfig>& contents, GetCurrencyPlace place) {
    Arguments shown;
    for (const CardsWindow::RewardConfig& entry : contents) {
        shown.Add(Argument::Record(entry));
    }
    Resolve<WindowsSystem>().OpenWindow<CaseOpeningWindow>(shown);
    GameSystem& game = Resolve<GameSystem>();
    for (const CardsWindow::RewardConfig& entry : contents) {
        game.ClaimReward(entry.Type, entry.Amount, place, entry.RewardId, true);
    }
}

std::vector<CardsWindow::RewardConfig> CardsFactory::GetBoxItems(int id, int min, int max) const {
    return RollBox(id, min, max, Resolve<ITutorials>().CurrentTutorialId() == TutorialIds::Cards);
}

// The tier is also the number of draws: a tier 2 box normally holds two card entries and one extra
// reward. Tier 0 passes the check, draws nothing and gets the filler card.
std::vector<CardsWindow::RewardConfig> CardsFactory::RollBox(int id, int min, int max, bool isTutorialBox) const {
    using Entry = CardsWindow::RewardConfig;
    std::vector<Entry> items;
    if (id < 0 || id >= TooHighBoxTier) {
        ReportBalanceError(fmt::format("A box of tier {} cannot be opened", id));
        return items;
    }
    const std::vector<int> regions = DropRegions();
    std::vector<int> drawn;
    for (int draw = 0; draw < id; ++draw) {
        // The tutorial contents are fixed and given once, whatever the tier; the extra reward
        // still follows them.
        if (isTutorialBox) {
            items.emplace_back(GameParamType::Card, TutorialCardAmount, CardIds::FirstBox,
                               IsNewCard(CardIds::FirstBox));
            items.emplace_back(GameParamType::Tokens, TutorialTokens);
            break;
        }
        if (const int cardId = PickCard(id, regions, drawn); cardId >= 0) {
            Log::Info("cardId {}", cardId);
            items.emplace_back(GameParamType::Card, Random::Range(min, max), cardId, IsNewCard(cardId));
            // Remembered so that PickCard does not offer the same card again in this box. The
            // fallback is not checked against this list, so it can fill several draws of one box
            // once the candidates run out.
            drawn.push_back(cardId);
            continue;
        }
        const int fallback = id == OfferIds::LastBox ? CardIds::LegendaryFallback : CardIds::Fallback;
        const CardUI* card = GetCard(fallback);
        if (card == nullptr) {
            ReportBalanceError(fmt::format("The balance has no card {} to fill a box with", fallback));
            continue;
        }
        // A fallback card still at level 0 comes as one copy; above that its amount is rolled like
        // that of any other card.
        items.emplace_back(GameParamType::Card, card->Level() > 0 ? Random::Range(min, max) : 1, fallback,
                           IsNewCard(fallback));
        drawn.push_back(fallback);
    }
    // Reached when there were no draws, or when the balance lacks the fallback card at each of
    // them. The box then still holds a card.
    if (items.empty()) {
        items.emplace_back(GameParamType::Card, TutorialCardAmount, CardIds::FirstBox, IsNewCard(CardIds::FirstBox));
    }
    items.push_back(ExtraReward(id));
    return items;
}

// A long-time event drops the cards of its own id; every other location drops those of region 1.
std::vector<int> CardsFactory::DropRegions() const {
    const LevelInfoData location = Resolve<SaveSystem>().GetCurrentLocation();
    return {location.Type == LevelType::LongTimeEvent ? location.Id : 1};
}

// GetCardsLocation already falls back to region 1's row, so an event without a row of its own
// draws from there. With no row at all nothing drops.
bool CardsFactory::Drops(int cardId, const std::vector<int>& regions) const {
    return std::ranges::any_of(regions, [&](int region) {
        const CardsLocation* row = GetCardsLocation(region);
        return row != nullptr && std::ranges::find(row->IdsDrop, cardId) != row->IdsDrop.end();
    });
}

int CardsFactory::PickCard(int tier, const std::vector<int>& regions, const std::vector<int>& drawn) const {
    std::vector<const CardConfig*> candidates;
    for (const CardConfig& card : _balance->DefaultBalance().Cards) {
        if (WeightOf(card, tier) > 0 && Drops(card.Id, regions) && std::ranges::find(drawn, card.Id) == drawn.end()) {
            candidates.push_back(&card);
        }
    }
    // The caller reads -1 as a call for the fallback card. The code below needs at least one
    // candidate for front() and back().
    if (candidates.empty()) {
        return -1;
    }
    int sum = 0;
    int least = WeightOf(*candidates.front(), tier);
    for (const CardConfig* card : candidates) {
        sum += WeightOf(*card, tier);
        least = std::min(least, WeightOf(*card, tier));
    }
    // From the least weight up, which makes the first candidate a little less likely than its weight says.
    const int roll = Random::Range(least, sum);
    // Walks the candidates in balance order until the roll falls within one's share. With weights
    // 2, 3 and 5 the roll starts at 2: a 2 picks the first card, 3 to 5 the second, 6 and up the
    // third.
    int total = 0;
    for (const CardConfig* card : candidates) {
        const int weight = WeightOf(*card, tier);
        if (roll - total <= weight) {
            return card->Id;
        }
        total += weight;
    }
    // The weights add up to `sum`, so a roll within its bounds has returned already.
    return candidates.back()->Id;
}

CardsWindow::RewardConfig CardsFactory::ExtraReward(int tier) const {
    const BalanceConfig& balance = _balance->DefaultBalance();
    // Raising SoftWeight makes cash likelier and tokens rarer.
    if (Random::Range(balance.SoftMinWeight, balance.SoftMaxWeight) < balance.SoftWeight) {
        // Cash is worth a stretch of income that grows with the tier: at a CardSoftReward of 600,
        // tier 3 pays for 1800 seconds. Without income it pays 3 * 150 = 450 instead.
        const double seconds = static_cast<double>(tier) * balance.CardSoftReward;
        const double soft = Resolve<CalculationComponent>().GetIncomeByTime(seconds);
        return {GameParamType::Soft, soft > 0 ? soft : tier * SoftWithoutIncome};
    }
    return {GameParamType::Tokens, static_cast<double>(Random::Range(TokensPerTier * tier, MostTokens))};
}

} // namespace qa

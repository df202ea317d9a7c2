/*
 * Checks the offer rows of the balance and then the store window that sells them. CheckStore goes
 * through the rows first, since they can be judged without a scene, and goes on to groups and
 * cards only if the UI holds exactly one StoreWindow. Cards are tied to rows by offer id, and a
 * card's class or its row's type decides which rewards and texts it needs. Problems are collected
 * in Mistakes, so a bad row does not stop the rest.
 */
#include "check-content/StoreChecks.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "check-content/ResourceChecks.h"
#include "engine/scene/Node.h"
#include "game/core/SceneData.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/balance/OfferRows.h"
#include "game/monetization/purchases/InAppSystem.h"
#include "game/monetization/store/PrivilegeOffers.h"
#include "game/monetization/store/StoreOffer.h"
#include "game/monetization/store/StoreOfferPack.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/monetization/store/StoreWindowGroup.h"

namespace qa {

namespace {

// Counts entries in the reward list, not amounts: one Hard reward of 500 counts as 1.
int CountOf(const OfferConfig& offer, GameParamType type) {
    return static_cast<int>(std::ranges::count(offer.Rewards, type, &Reward::Type));
}

// None as the type asks only that there is a first reward, of whatever kind. An offer without
// rewards fails for each type, and the empty test must come first because `front` needs an
// element.
bool FirstRewardIs(const OfferConfig& offer, GameParamType type) {
    return !offer.Rewards.empty() && (type == GameParamType::None || offer.Rewards.front().Type == type);
}

void CheckMoneyRows(const BalanceConfig& balance, Mistakes& mistakes) {
    std::set<std::string> shopIds;
    for (const OfferConfig& offer : balance.Offers) {
        if (offer.ShopId.empty()) {
            // The fund and the bank are checked with their systems.
            if (offer.IsRefactoring && offer.Id != OfferIds::GrowthFund && offer.Id != OfferIds::PiggyBank) {
                mistakes.Add(offer.Source, "an offer sold for money needs a ShopId");
            }
            // Rows without a ShopId must skip the test for duplicates, or the second of them would
            // be reported as sold under the same id.
            continue;
        }
        if (!shopIds.insert(offer.ShopId).second) {
            mistakes.Add(offer.Source, fmt::format("another offer is sold as {}", offer.ShopId));
        }
        // ShopIdFull may be left empty. When it is filled in, it must equal what InAppSystem makes
        // of the ShopId, so the two columns have to be changed together.
        if (!offer.ShopIdFull.empty() && offer.ShopIdFull != InAppSystem::GetOfferId(offer.ShopId)) {
            mistakes.Add(offer.Source, fmt::format("ShopIdFull must be {}", InAppSystem::GetOfferId(offer.ShopId)));
        }
    }
}

void CheckRow(const OfferConfig& offer, Mistakes& mistakes) {
    using enum GameParamType;
    // One mistake covers all the conditions of a free offer: a Price of 0 with a Count of 0 is
    // reported just as a Price of 5 is.
    if (OfferIds::IsFree(offer.Id) &&
        (offer.IsRefactoring || offer.Price != 0 || offer.Count <= 0 || offer.CycleDelay <= 0)) {
        mistakes.Add(offer.Source, "a free offer is not sold for money, has Price 0, and Count and CycleDelay above 0");
    }
    const bool moneyHard = offer.Type == "Hard" && offer.IsRefactoring;
    // Only rows of the type Hard that are sold for money fall under this rule. The HardX2First
    // reward must be the first one, as later rewards are not looked at.
    if (moneyHard && !FirstRewardIs(offer, HardX2First)) {
        mistakes.Add(offer.Source, "gems sold for money are a HardX2First reward, which pays double the first time");
    }
    if ((offer.Type == "Tokens" || offer.Type == "Skill" || offer.Type == "Ticket") && !FirstRewardIs(offer, None)) {
        mistakes.Add(offer.Source,
                     fmt::format("an offer of the type {} shows its first reward, and has none", offer.Type));
    }
    if (offer.Type == "SkipTime" && (offer.Value <= 0 || offer.Value1 <= 0)) {
        mistakes.Add(offer.Source, "skipping time needs Value seconds and Value1 minutes");
    }
}

/// Every card finds its row by `_id`, and a card of a class finds what its class shows.
void CheckCard(const BalanceConfig& balance, const BaseOffer& card, Mistakes& mistakes) {
    const auto row = std::ranges::find(balance.Offers, card.Id(), &OfferConfig::Id);
    if (row == balance.Offers.end()) {
        mistakes.Add(card.Source(), fmt::format("no row of Offers has the id {}", card.Id()));
        return;
    }
    using enum GameParamType;
    // Each of the three kinds must occur exactly once, so a second Hard reward is as wrong as
    // none. Rewards of other kinds are not counted and may be there too.
    if (dynamic_cast<const StoreWindowAgentOffer*>(&card) != nullptr &&
        (CountOf(*row, Hard) != 1 || CountOf(*row, SoftTime) != 1 || CountOf(*row, NoAds) != 1)) {
        mistakes.Add(row->Source, "the agent's row has one NoAds, one Hard and one SoftTime reward");
    }
    if (row->Type == "Case") {
        RequireToken(fmt::format("BOX_{}", row->Id), row->Source, mistakes);
    }
    if (dynamic_cast<const StoreOfferPack*>(&card) != nullptr) {
        // The pattern comes from a loop variable, so fmt cannot check it while compiling and needs
        // `runtime`. For offer 7 the keys are PACK_NAME_7 and PACK_DESC_7.
        for (const char* token : {"PACK_NAME_{}", "PACK_DESC_{}"}) {
            RequireToken(fmt::format(fmt::runtime(token), row->Id), row->Source, mistakes);
        }
    }
}

void CheckGroups(const StoreWindow& store, Mistakes& mistakes) {
    // The tests run from left to right: the group must exist and have a card before the first
    // card's id can be read.
    const StoreWindowGroup* boxes = store.GetGroups(StoreGroupId::BoxGroup);
    if (boxes == nullptr || boxes->Offers().empty() || boxes->Offers().front()->Id() != OfferIds::FreeBox) {
        mistakes.Add(store.Source(), "the store's BoxGroup has the free box first: the tutorial points at it");
    }
    for (const StoreGroupId id : {StoreGroupId::PrivilegesGroup, StoreGroupId::SkipTimeGroup, StoreGroupId::HardGroup,
                                  StoreGroupId::Starters}) {
        if (store.GetGroups(id) == nullptr) {
            mistakes.Add(store.Source(), fmt::format("the store has no {}, which windows open it at", EnumName(id)));
        }
    }
    for (const StoreWindowGroup* group : store.GetNode().FindAllInChildren<StoreWindowGroup>(Inactive::Include)) {
        // A card that hides its object is not counted by its `Active`, and the other way round.
        bool hidesByObject = false;
        bool hidesByFlag = false;
        for (const Link<BaseOffer>& offer : group->Offers()) {
            const bool byObject = dynamic_cast<const PrivilegeOffer*>(offer.Get()) != nullptr ||
                                  dynamic_cast<const StoreOfferPack*>(offer.Get()) != nullptr;
            (byObject ? hidesByObject : hidesByFlag) = true;
        }
        if (hidesByObject && !group->HasContentGroup()) {
            mistakes.Add(group->Source(), "a group of packs or privileges counts its cards by a contentGroup");
        }
        if (hidesByFlag && group->HasContentGroup()) {
            mistakes.Add(group->Source(), "a group of plain cards counts them by their offers, without contentGroup");
        }
    }
}

} // namespace

void CheckStore(Mistakes& mistakes) {
    const BalanceConfig& balance = Resolve<GameBalanceConfigs>().DefaultBalance();
    CheckMoneyRows(balance, mistakes);
    for (const OfferConfig& offer : balance.Offers) {
        CheckRow(offer, mistakes);
    }
    const auto& scene = Resolve<SceneData>();
    const auto stores = scene.UI().FindAllInChildren<StoreWindow>(Inactive::Include);
    // Returning here skips only the window's checks, as the offer rows have been checked above.
    if (stores.size() != 1) {
        // Noted with the offers' checks.
        return;
    }
    const StoreWindow& store = *stores.front();
    CheckGroups(store, mistakes);
    const auto cards = store.GetNode().FindAllInChildren<BaseOffer>(Inactive::Include);
    // The first card is the one ticked while the store is shut: the free offers' countdowns.
    if (cards.empty() || !OfferIds::IsFree(cards.front()->Id())) {
        mistakes.Add(store.Source(),
                     fmt::format("the store's first card is a free offer, {} or {}, which keeps its countdown going",
                                 OfferIds::FreeBox, OfferIds::FreeHard));
    }
    std::set<int> ids;
    for (const BaseOffer* card : cards) {
        // A repeated id is noted, but the card is still checked, because its class may ask for
        // more than that of the first card.
        if (!ids.insert(card->Id()).second) {
            mistakes.Add(card->Source(), fmt::format("another card of the store sells offer {}", card->Id()));
        }
        CheckCard(balance, *card, mistakes);
    }
}

} // namespace qa

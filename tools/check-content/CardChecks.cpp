/*
 * Compares the cards of the default balance with the tables that refer to them: boosts, the rows
 * of regions, and offers. CheckCards first looks for the ids the code needs, then hands each card
 * to CheckCardRow, and goes on to the regions and the boxes. Findings gather in the shared
 * Mistakes under the source of the row concerned, or of the table when a row is missing, and one
 * finding does not keep the other rows from being checked.
 */
#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "check-content/BalanceChecks.h"
#include "check-content/Mistakes.h"
#include "check-content/ProgressionChecks.h"
#include "check-content/ResourceChecks.h"
#include "engine/object/Inject.h"
#include "engine/object/Strings.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/GameBalanceConfigs.h"

namespace qa {

namespace {

bool HasCard(const BalanceConfig& balance, int id) {
    return std::ranges::find(balance.Cards, id, &CardConfig::Id) != balance.Cards.end();
}

void CheckCardRow(const BalanceConfig& balance, const CardConfig& card, Mistakes& mistakes) {
    // Empty is tested by itself, since an empty name equals its own capitals and would pass the
    // comparison.
    if (card.Name.empty() || card.Name != ToUpper(card.Name)) {
        mistakes.Add(card.Source, "a card's Name is written in capitals: it is looked up as it stands");
    }
    RequireToken(card.Name, card.Source, mistakes);
    RequireSprite("Avatars/" + card.Name, card.Source, mistakes);
    // The count includes this card, so 1 means no other has its RoomType. Two cards that share one
    // count 2, and each is reported at its own row.
    if (std::ranges::count(balance.Cards, card.RoomType, &CardConfig::RoomType) != 1) {
        mistakes.Add(card.Source, fmt::format("{} has more than one manager", EnumName(card.RoomType)));
    }
    // The director comes from the store, and has no boost of a room.
    if (card.RoomType == RoomType::Director) {
        return;
    }
    // Only the first boost of this RoomType is found and judged. Without one there is nothing to
    // read below, hence the early return.
    const auto boost = std::ranges::find(balance.Boosts, card.RoomType, &BoostConfig::RoomType);
    if (boost == balance.Boosts.end()) {
        mistakes.Add(card.Source,
                     fmt::format("{} needs a boost in Boosts.csv for its manager", EnumName(card.RoomType)));
        return;
    }
    // Duration 0 with MaxCount 3 and IncludePrevDuration off passes; Duration 60 or MaxCount 0
    // does not.
    const bool stacks = boost->Duration == 0 && boost->MaxCount >= 1 && !boost->IncludePrevDuration;
    const bool known = boost->ParamType == GameParamType::CycleDelay || boost->ParamType == GameParamType::Income;
    if (!stacks || !known) {
        mistakes.Add(boost->Source,
                     "a manager's boost lasts for good (Duration 0), stacks (MaxCount 1 or more) and changes "
                     "CycleDelay or Income");
    }
}

void CheckCardsLocation(const BalanceConfig& balance, Mistakes& mistakes) {
    std::set<int> regions;
    for (const CardsLocation& row : balance.CardsLocation) {
        // The insertion fails for a region already in the set, so the later row is the one
        // reported. The same set then answers whether region 1 has a row.
        if (!regions.insert(row.Region).second) {
            mistakes.Add(row.Source, fmt::format("region {} has another row", row.Region));
        }
        for (const std::vector<int>* ids : {&row.IdsShow, &row.IdsDrop}) {
            for (const int id : *ids) {
                if (!HasCard(balance, id)) {
                    mistakes.Add(row.Source, fmt::format("there is no card {}", id));
                }
            }
        }
    }
    if (!regions.contains(1)) {
        mistakes.Add(TableOf(balance, "CardsLocation"), "region 1 needs a row: every main location draws by it");
    }
}

} // namespace

void CheckCards(Mistakes& mistakes) {
    const BalanceConfig& balance = Resolve<GameBalanceConfigs>().DefaultBalance();
    for (const int id : CardIds::Required) {
        if (!HasCard(balance, id)) {
            mistakes.Add(TableOf(balance, "Cards"), fmt::format("card {} is needed to fill boxes", id));
        }
    }
    for (const CardConfig& card : balance.Cards) {
        CheckCardRow(balance, card, mistakes);
    }
    CheckCardsLocation(balance, mistakes);
    for (const OfferConfig& offer : balance.Offers) {
        if ((offer.Type == "Box" || offer.Type == "Case") && !OfferIds::IsBox(offer.Id)) {
            mistakes.Add(offer.Source, fmt::format("the Id of a box is its tier, from {} to {}", OfferIds::FreeBox,
                                                   OfferIds::LastBox));
        }
    }
    // The test against the end comes first, as an id that no offer has leaves no Type to read.
    const auto prize = std::ranges::find(balance.Offers, balance.BoostRewardId, &OfferConfig::Id);
    if (prize != balance.Offers.end() && prize->Type != "Case") {
        mistakes.Add(prize->Source, "the video boost's ladder ends with this row (BoostRewardId), which must be a box");
    }
}

} // namespace qa

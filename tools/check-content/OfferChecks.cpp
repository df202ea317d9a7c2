/*
 * Holds the balance tables and the scene against the rules that selling needs, and records each
 * broken rule in the Mistakes it is given. An OfferCheck runs for the default balance and then for
 * each variant, because every balance brings its own rows; CheckScene runs once after them. A
 * failed rule doesn't stop the ones after it, so one run can report many mistakes. The checks
 * share only the balance and the mistakes, apart from the growth fund and the time offers, which
 * also look at windows and prefabs.
 */
#include "check-content/OfferChecks.h"

#include <algorithm>
#include <set>
#include <string>

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "engine/scene/Node.h"
#include "game/core/SceneData.h"
#include "game/data/CollectionExtensions.h"
#include "game/data/Prefabs.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/monetization/adwindows/AdPlacementWindow.h"
#include "game/monetization/growthfund/GrowthFundSystem.h"
#include "game/monetization/growthfund/GrowthFundWindow.h"
#include "game/monetization/offers/MainWindowOffer.h"
#include "game/monetization/piggybank/PiggyBankSystem.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/monetization/timeoffers/TimeOffersPanels.h"
#include "game/monetization/timeoffers/TimeOffersWindow.h"

namespace qa {

namespace {

/// The placements whose window or card shows them; a missing one is an empty window.
constexpr std::array WindowPlacements{AdPlacement::FirstHard,
                                      AdPlacement::FastCash,
                                      AdPlacement::ItemsUpgradeDiscount,
                                      AdPlacement::CharacterEventTokens,
                                      AdPlacement::CharacterEventHard,
                                      AdPlacement::ReaperEvent,
                                      AdPlacement::GravesCleaner};
// The list for the windows without GravesCleaner: a card that has no config for that placement
// isn't reported.
constexpr std::array CardPlacements{AdPlacement::FirstHard,
                                    AdPlacement::FastCash,
                                    AdPlacement::ItemsUpgradeDiscount,
                                    AdPlacement::CharacterEventTokens,
                                    AdPlacement::CharacterEventHard,
                                    AdPlacement::ReaperEvent};

// The rules for one balance. It keeps references, so the balance and the mistakes must outlive it;
// CheckOffers makes one, runs it and drops it within a single statement.
class OfferCheck {
public:
    OfferCheck(const BalanceConfig& balance, Mistakes& mistakes) : _balance(balance), _mistakes(mistakes) {}

    void Run() {
        CheckBank();
        CheckFund();
        CheckBoosts();
        CheckTimeOffers();
    }

private:
    // The arguments are worked out even when the rule holds, so `where` and `message` must not go
    // through a pointer that the rule has just found to be null.
    void Require(bool holds, SourceLocation where, std::string_view message) {
        if (!holds) {
            _mistakes.Add(where, message);
        }
    }

    // The place of the balance as a whole, for rules about a row that may be missing and so has no
    // Source to point to.
    SourceLocation Where() const { return _balance.Source.where; }

    // Null when no row has the id; callers must test it.
    const OfferConfig* Offer(int id) const { return FindBy(_balance.Offers, &OfferConfig::Id, id); }

    /// Sold for money, with a product of its own.
    void RequireProduct(int id, std::string_view what) {
        const OfferConfig* offer = Offer(id);
        // The null test comes first because the other two read the row. A missing row, one without
        // IsRefactoring and one with an empty ShopId all give the same message, at the balance and
        // not at the row.
        Require(offer != nullptr && offer->IsRefactoring && !offer->ShopId.empty(), Where(),
                fmt::format("{} needs the offer {}, sold for money with a ShopId", what, id));
    }

    void CheckBank() {
        RequireProduct(PiggyBankSystem::OfferId, "the piggy bank");
        // RequireProduct has already reported a missing offer, so here that only means there are
        // no rewards to look at.
        if (const OfferConfig* offer = Offer(PiggyBankSystem::OfferId)) {
            Require(offer->Rewards.empty(), offer->Source, "the piggy bank pays by itself: its offer has no rewards");
        }
        // A balance without a piggy bank row is accepted. The return is also what makes front()
        // below valid, as it must not be called on an empty table.
        if (_balance.PiggyBankConfig.empty()) {
            return;
        }
        // Only the first row is looked at; further rows are not checked.
        const PiggyBankConfig& bank = _balance.PiggyBankConfig.front();
        // A bank of no time would empty itself at every step.
        Require(bank.MaxHardInBank > 0 && bank.TimeBank > 0 && bank.CountHardFromAds > 0, bank.Source,
                "MaxHardInBank, CountHardFromAds and TimeBank must be above 0");
    }

    void CheckFund() {
        RequireProduct(GrowthFundSystem::OfferId, "the growth fund");
        const std::vector<GrowthFundConfig>& steps = _balance.GrowthFundConfigs;
        Require(!steps.empty(), Where(), "GrowthFundConfigs needs a row");
        // Starting from 0 makes the first milestone need at least one burial.
        int corpses = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // The Id must be the position plus one, so a gap shows in every row after it: the Ids
            // 1, 3, 4 report the second and the third row.
            Require(steps[i].Id == static_cast<int>(i) + 1, steps[i].Source, "the milestones are numbered 1, 2, 3…");
            // The bar divides by it, and a step that asks for no more than the last is paid with it.
            Require(steps[i].Corpses > corpses, steps[i].Source, "each milestone needs more burials than the last");
            Require(steps[i].CountHard > 0, steps[i].Source, "a milestone pays some gems");
            // Taken over even from a row that failed, so each row is compared with the one just
            // before it and not with the highest so far: 10, 5, 7 reports only the 5.
            corpses = steps[i].Corpses;
        }
        // Looked up for each balance, since the number of milestones may differ between them. A
        // window with more items than milestones passes; one with fewer could not show the last
        // ones.
        for (const GrowthFundWindow* window :
             Resolve<SceneData>().UI().FindAllInChildren<GrowthFundWindow>(Inactive::Include)) {
            Require(window->ItemCount() >= steps.size(), window->Source(),
                    fmt::format("the window shows {} milestones of {}", window->ItemCount(), steps.size()));
        }
    }

    void CheckBoosts() {
        const BoostConfig* boost = FindBy(_balance.Boosts, &BoostConfig::Placement, AdPlacement::VideoBoost);
        // A balance without this boost passes, and then the place must come from Where(), as there
        // is no row to read. A MaxCount below 1 counts as 1, so that a Duration of 30 with a
        // MaxCount of 0 gives 30 and passes; only the Duration can make the product fail.
        Require(boost == nullptr || boost->Duration * static_cast<float>(std::max(boost->MaxCount, 1)) > 0,
                boost != nullptr ? boost->Source : Where(), "the video boost needs a Duration above 0");
        // Unlike the video boost, this row must exist.
        Require(FindBy(_balance.Boosts, &BoostConfig::Placement, AdPlacement::ItemsUpgradeDiscount) != nullptr, Where(),
                "a boost needs the placement ItemsUpgradeDiscount, which the discount's card sells");
    }

    // Adds up, over all the Views given, the templates whose node has the name. The sum must be 1:
    // with 0 there is no card to show, and with 2, even of different view types, the name no
    // longer tells which card is meant.
    template <class... Views>
    void RequireTemplate(const TimeOfferConfig& offer, const std::string& name, std::string_view kind) {
        int found = 0;
        const auto& prefabs = Resolve<Prefabs>();
        (..., (found += static_cast<int>(std::ranges::count_if(
                   prefabs.LoadAllPrefabs<Views>(), [&name](Views* view) { return view->GetNode().Name() == name; }))));
        Require(found == 1, offer.Source, fmt::format("the {} card '{}' must be exactly one template", kind, name));
    }

    void CheckTimeOffers() {
        // Filled by the first loop and read by the second, so the offers must be gone through
        // before their conditions.
        std::set<int> ids;
        for (const TimeOfferConfig& offer : _balance.TimeOfferConfig) {
            // insert() gives false for an id that is already in the set, so of the ids 4, 7, 4
            // only the third row is reported.
            Require(ids.insert(offer.TimeOfferId).second, offer.Source, "an earlier row has the same TimeOfferId");
            Require(offer.TimeOffer > 0, offer.Source, "TimeOffer must be above 0");
            Require(!offer.Rewards.empty(), offer.Source, "a time offer needs a reward");
            Require(!offer.ShopId.empty(), offer.Source, "a time offer needs a ShopId");
            RequireTemplate<TimeOffersBigView, TimeOffersBigCardView>(offer, offer.NamePrefabBigOffer, "large");
            RequireTemplate<TimeOffersMiniView>(offer, offer.NamePrefabMiniOffer, "HUD");
            RequireTemplate<TimeOffersStoreView, TimeOffersStoreCardView, TimeOffersStorePack1View>(
                offer, offer.NamePrefabShopOffer, "store");
        }
        for (const TaskConfig& condition : _balance.TimeOfferSpawn) {
            // Offers that broke another rule are in the set as well, so a faulty offer doesn't
            // cause a second mistake at its conditions.
            Require(ids.contains(condition.ID), condition.Source, "the condition's ID names no time offer");
            Require(condition.Class == TaskClass::TimerOffer || condition.Class == TaskClass::TimerOfferReShow,
                    condition.Source, "a time offer's condition is of the Class TimerOffer or TimerOfferReShow");
        }
    }

    const BalanceConfig& _balance;
    Mistakes& _mistakes;
};

/// The scene's parts that show the offers of each kind of location.
void CheckScene(Mistakes& mistakes) {
    const SceneData& scene = Resolve<SceneData>();
    const auto stores = scene.UI().FindAllInChildren<StoreWindow>(Inactive::Include);
    if (stores.size() != 1) {
        mistakes.Add(scene.Source(), "the scene needs exactly one StoreWindow, for every location");
    }
    // One pass for the main locations and one for the event. A panel answers IsEvent() one way
    // only, so both the HUD and the store need at least two panels, one of each kind.
    for (const bool event : {false, true}) {
        // The parameter is `auto` because the same test serves two unrelated lists, the HUD's
        // panels and the store's.
        const auto hasKind = [event](const auto* panel) { return panel->IsEvent() == event; };
        const std::string kind = event ? "the event's" : "the main locations'";
        if (std::ranges::none_of(scene.UI().FindAllInChildren<TimeOffersMiniPanel>(Inactive::Include), hasKind)) {
            mistakes.Add(scene.Source(), fmt::format("the HUD has no panel of {} time offers", kind));
        }
        if (std::ranges::none_of(scene.UI().FindAllInChildren<TimeOffersStorePanel>(Inactive::Include), hasKind)) {
            mistakes.Add(scene.Source(), fmt::format("the store has no panel of {} time offers", kind));
        }
    }
    const auto windows = scene.UI().FindAllInChildren<AdPlacementWindow>(Inactive::Include);
    for (const AdPlacementWindow* window : windows) {
        for (const AdPlacement placement : WindowPlacements) {
            // Each window is searched for each placement, so a window that lacks two configs gets
            // two mistakes, each naming its placement.
            if (std::ranges::find(window->Configs(), placement, &AdPlacementConfig::Placement) ==
                window->Configs().end()) {
                mistakes.Add(window->Source(), fmt::format("the window has no config for {}", EnumName(placement)));
            }
        }
    }
    // LoadPrefab may give null, and then there are no configs to go through.
    if (const auto* card = Resolve<Prefabs>().LoadPrefab<MainWindowOffer>()) {
        for (const AdPlacement placement : CardPlacements) {
            if (std::ranges::find(card->Configs(), placement, &AdPlacementConfig::Placement) == card->Configs().end()) {
                mistakes.Add(card->Source(), fmt::format("the card has no config for {}", EnumName(placement)));
            }
        }
    }
}

} // namespace

// The variants go through the same rules as the default balance, so a row that is sound in one and
// broken in another is still found. The scene's panels and ad configs depend on no balance and are
// checked once.
void CheckOffers(Mistakes& mistakes) {
    const auto& balances = Resolve<GameBalanceConfigs>();
    OfferCheck(balances.DefaultBalance(), mistakes).Run();
    for (const GameBalanceConfigs::TableInfo& variant : balances.Variants()) {
        OfferCheck(variant.BalanceAsset, mistakes).Run();
    }
    CheckScene(mistakes);
}

} // namespace qa

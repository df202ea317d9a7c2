/*
 * Plays the store from both ends: purchases that go through InAppSystem and the test store's
 * dialog, and the window with its tabs, shelves, carousel and cards. Most tests share a fixture
 * that starts the game, buys or opens the store, and collects the answers of the purchases;
 * scripts then tap and drag what is on screen. What was paid is read from the game's parameters
 * and flags, often once more after a restart or a kill, since a purchase must be granted exactly
 * once. The last test starts no game: it spoils the data files and expects the content check to
 * report it.
 */
#include <map>

#include <fmt/core.h>

#include "check-content/CheckContent.h"
#include "engine/object/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/CoreTest.h"
#include "game/core/SceneData.h"
#include "game/core/timers/GameProgress.h"
#include "game/data/ContentIds.h"
#include "game/data/DataFolder.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/balance/OfferRows.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/monetization/adwindows/AdPlacementWindow.h"
#include "game/monetization/offers/OffersFactory.h"
#include "game/monetization/purchases/InAppSystem.h"
#include "game/monetization/store/SliderContent.h"
#include "game/monetization/store/StoreOffer.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/monetization/store/StoreWindowGroup.h"
#include "game/progression/cards/CaseOpeningWindow.h"
#include "game/save/SaveJournal.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "playtest/OnScreen.h"
#include "playtest/ScriptRunner.h"
#include "support/TestFiles.h"

namespace qa {

namespace {

using enum GameParamType;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The cheapest pack of gems, whose first purchase pays double.
constexpr int GemsPack = 60;
// What the pack pays plain. The first purchase brings 160, so the totals in the tests are
// multiples of this number.
constexpr float GemsInPack = 80;

class StoreTest : public CoreTest {
protected:
    // The id must be in the balance: the result of the search is dereferenced without a check for
    // the end. The row belongs to the configs of the running game, so ask for it again after a
    // restart.
    static const OfferConfig& Row(int id) {
        const auto& offers = Resolve<GameBalanceConfigs>().DefaultBalance().Offers;
        return *std::ranges::find(offers, id, &OfferConfig::Id);
    }

    /// Asks to buy, and answers the test store's dialog.
    void Buy(int id, bool pay = true) {
        // Goes straight to InAppSystem, without a card or an open store, so a pack can be bought
        // here whether or not its card is in view.
        _inApps->Purchase(Row(id), InAppPlacement::Shop, {&_owner, [this](bool ok) { _heard.push_back(ok); }});
        RunScript(pay ? "wait-for TestPurchase 1\ntap TestPurchase/Sheet/Items/Buttons/Buy\nwait 0.2"
                      : "wait-for TestPurchase 1\ntap TestPurchase/Sheet/Items/Buttons/Cancel\nwait 0.2");
    }

    // With a group as its argument the store opens scrolled to that group, without one at the top
    // of the list. The second played lets the opening and the scrolling finish before a test
    // measures or taps.
    StoreWindow& OpenStore(const Arguments& arguments = {}) {
        StoreWindow* store = _windows->OpenWindow<StoreWindow>(arguments);
        Play(1);
        return *store;
    }

    // An offer that has no card counts as not shown. Both the node and the offer itself have to be
    // active, so a false result does not tell which of them was not.
    static bool IsShown(int offerId) {
        StoreOffer* offer = Resolve<OffersFactory>().GetOfferById(offerId);
        return offer != nullptr && offer->GetNode().IsActive() && offer->Active();
    }

    TestStoreService& Store() { return GetPlatform().GetStore(); }

    Inject<InAppSystem> _inApps;
    Inject<WindowsSystem> _windows;
    // One entry for each answer to a request made by Buy. A cancelled, declined or refused request
    // adds none, so the length of the list is checked as well as its values.
    std::vector<bool> _heard;
    // Kept apart from _heard, so that a test with two requests can tell which of them was
    // answered.
    std::vector<bool> _tickets;
};

// The gems go 160, 160, 240: the doubling is used up by the first purchase that is paid, and the
// cancelled one neither pays nor answers its callback.
TEST_F(StoreTest, TheFirstGemPackPaysDoubleACancelledOneNothingAndTheNextPlain) {
    Begin();
    Buy(GemsPack);
    EXPECT_EQ(Value(Hard), 2 * GemsInPack);
    EXPECT_TRUE(_flags->Has(GameFlag::FirstHardIsBought));

    Buy(GemsPack, false);
    EXPECT_EQ(Value(Hard), 2 * GemsInPack);

    Buy(GemsPack);
    EXPECT_EQ(Value(Hard), 3 * GemsInPack);
    EXPECT_THAT(_heard, ElementsAre(true, true));
    // A transaction still pending would be delivered again at a later start, so paid purchases
    // must have been confirmed to the store.
    EXPECT_THAT(Store().PendingTransactions(), IsEmpty());
}

TEST_F(StoreTest, AFailedPurchaseLeavesNothingBehindForTheNextOne) {
    Begin();
    Store().SetBehaviour(TestStoreBehaviour::Declines);
    // The dialog is answered with Buy; it is the store that then declines.
    Buy(GemsPack);
    // If the purchase still counted as under way, the request for the tickets below would be
    // refused.
    EXPECT_FALSE(_inApps->IsPurchasingNow());

    Store().SetBehaviour(TestStoreBehaviour::Normal);
    // A second request while one is under way is not taken: the tickets are asked for, the gems are not.
    _inApps->Purchase(Row(70), InAppPlacement::Shop, {&_owner, [this](bool ok) { _tickets.push_back(ok); }});
    // The dialog on screen is that of the tickets, so the tap on Buy in this script pays for them
    // and not for the gems.
    Buy(GemsPack);

    EXPECT_THAT(_heard, IsEmpty());
    EXPECT_THAT(_tickets, ElementsAre(true));
    EXPECT_EQ(Value(Hard), 0);
    EXPECT_EQ(Value(AdTickets), 5);
}

/// The store's state file is read at the start of the app, so these games have a data folder prepared for them.
TEST(StoreStateTest, TransactionsNumberedFromAnyHugeNumberOnPayEachTime) {
    // The largest signed 32-bit, signed 64-bit and unsigned 64-bit integers, then a number that no
    // 64-bit integer can hold: adding one to them overflows, or changes nothing in a double.
    for (const char* next : {"2147483647", "9223372036854775807", "18446744073709551615", "1e300"}) {
        SCOPED_TRACE(next);
        // A new folder for each number, so no round reads the state left by the one before. It is
        // declared ahead of the app and thus outlives it.
        const TempFolder folder;
        // The doubled braces are the escapes of fmt: the file reads {"next":2147483647} in the
        // first round.
        folder.Write("test-store", fmt::format(R"({{"next":{}}})", next));
        LaunchOptions options;
        options.dataFolder = folder.Path();
        options.game.settings = {{"SkipTutorial", "true"}};
        SimulatedApp app(options);
        app.Launch();
        app.PlayUntilLoaded();
        std::ostringstream output;
        ScriptRunner runner(app, output);
        int paid = 0;
        TestOwner owner;
        // The second purchase is the one that needs a number after the huge one. Together they pay
        // 160 and 80, the three packs' worth expected below.
        for (int purchase = 0; purchase < 2; ++purchase) {
            const auto& offers = Resolve<GameBalanceConfigs>().DefaultBalance().Offers;
            Resolve<InAppSystem>().Purchase(*std::ranges::find(offers, GemsPack, &OfferConfig::Id),
                                            InAppPlacement::Shop, {&owner, [&paid](bool ok) { paid += ok ? 1 : 0; }});
            std::istringstream script("wait-for TestPurchase 1\ntap TestPurchase/Sheet/Items/Buttons/Buy\nwait 0.2");
            runner.Run(script, "buy");
        }
        EXPECT_EQ(paid, 2);
        EXPECT_EQ(Resolve<GameParamFactory>().GetParam<GameSystem>(Hard)->Value(), 3 * GemsInPack);
        app.Quit();
    }
}

TEST_F(StoreTest, AReceiptThatTheStoreDidNotIssueGrantsNothing) {
    Begin();
    Product forged;
    // The product is a real one and the transaction id agrees with the receipt, so the grant can
    // only be refused because the store never issued this transaction.
    forged.Definition = {InAppSystem::GetOfferId(Row(GemsPack).ShopId), ProductType::Consumable};
    forged.TransactionId = "TEST-99";
    forged.Receipt = R"({"Store":"TestStore","TransactionID":"TEST-99","Payload":"{\"signature\":\"0\"}"})";
    // Reported as if the store itself had completed a purchase, with no request from the game
    // before it.
    Store().PurchaseCompleted(forged);
    Step();
    EXPECT_EQ(Value(Hard), 0);
    // The flag matters as much as the gems: set here, it would cost the player the doubling of the
    // first real purchase.
    EXPECT_FALSE(_flags->Has(GameFlag::FirstHardIsBought));
}

// The three moments lie on both sides of the two steps that end a purchase: the game saves the
// grant, then confirms it to the store. Killed before the save, the grant must come again from the
// store; killed between the two, the store still offers a purchase that the save already holds,
// and it must not pay twice.
TEST_F(StoreTest, APurchaseIsGrantedOnceWhereverTheGameIsKilled) {
    enum class KilledAt { BeforeTheSave, BeforeTheConfirmation, AfterAll };
    Begin();
    // The first pack pays double, the others plain.
    float expected = GemsInPack;
    for (const KilledAt at : {KilledAt::BeforeTheSave, KilledAt::BeforeTheConfirmation, KilledAt::AfterAll}) {
        SCOPED_TRACE(static_cast<int>(at));
        if (at == KilledAt::BeforeTheSave) {
            // While the tutorial runs the game does not save.
            _flags->Set(GameFlag::TutorialRunning);
        }
        Store().SetBehaviour(at == KilledAt::BeforeTheConfirmation ? TestStoreBehaviour::LosesConfirmations
                                                                   : TestStoreBehaviour::Normal);
        Buy(GemsPack);
        expected += GemsInPack;
        EXPECT_EQ(Value(Hard), expected);
        // The first restart settles what the kill left open; the second shows that it stays
        // settled and is not paid once more.
        for (int restart = 0; restart < 2; ++restart) {
            KillAndRestart();
            // Has to come before the loading: a confirmation sent again while the game loads would
            // be lost as well if the store kept its behaviour.
            Store().SetBehaviour(TestStoreBehaviour::Normal);
            PlayUntilLoaded();
            SetWelcomeOfferAside();
            Play(1);
            EXPECT_EQ(Value(Hard), expected);
            EXPECT_THAT(Store().PendingTransactions(), IsEmpty());
        }
    }
}

TEST_F(StoreTest, RemovingAdsTakesItsCardsOffSaleAndPaysAdRewardsAtOnceAfterARestart) {
    Begin();
    // Searched at every call, since the restart further down builds a new scene and a node kept
    // from before would be gone.
    const auto strip = [] { return Resolve<Scene>().Root().Find("AdPlacement/Window/Content/NoAdsStrip"); };
    // The way there from a window with an ad.
    _windows->OpenWindow<AdPlacementWindow>({AdPlacement::FastCash});
    RunScript("wait 1\ntap AdPlacement/Window/Content/NoAdsStrip/Go\nwait 1");
    ASSERT_NE(_windows->GetWindow<StoreWindow>(), nullptr);
    EXPECT_TRUE(_windows->GetWindow<StoreWindow>()->IsOpened());
    EXPECT_FALSE(_windows->GetWindow<AdPlacementWindow>()->IsOpened());
    // Shows that the card was on sale before, or its absence after the purchase would prove
    // nothing.
    EXPECT_TRUE(IsShown(70));
    RunScript(
        "tap Offer50/Body/Buy/Price\nwait-for TestPurchase 1\ntap TestPurchase/Sheet/Items/Buttons/Buy\nwait 0.5");
    EXPECT_TRUE(_flags->Has(GameFlag::AllAdsRemoved));
    for (const int id : {50, 51, 70, 71, 72}) {
        EXPECT_FALSE(IsShown(id)) << id;
    }
    // IsShown is also false for a card that is merely inactive as an offer; this asks for the node
    // itself to be gone or hidden.
    EXPECT_FALSE(Resolve<OffersFactory>().GetOfferById(51) != nullptr &&
                 Resolve<OffersFactory>().GetOfferById(51)->GetNode().IsActive());

    Restart();
    PlayUntilLoaded();
    SetWelcomeOfferAside();
    _windows->OpenWindow<AdPlacementWindow>({AdPlacement::FastCash});
    Play(1);
    ASSERT_NE(strip(), nullptr);
    EXPECT_FALSE(strip()->IsActive());
    _windows->CloseAllWindows();
    // No time is played between the request and the check, so the reward has to be given inside
    // the call to ShowReward. The callback writes to a local variable, which is fine for the same
    // reason.
    bool earned = false;
    Resolve<AdSystem>().ShowReward(AdPlacement::FirstHard, SpendCurrencyPlace::AdOffer,
                                   {&_owner, [&](bool ok) { earned = ok; }});
    EXPECT_TRUE(earned);
}

TEST_F(StoreTest, TheFreeBoxTakesAnAdCountsDownGreysOutAndRefillsAtFour) {
    // Noon, set before the game begins, so that the uses counted below belong to one day and four
    // o'clock is still to come.
    GetClock().Set({2025, 6, 2, 12});
    Begin();
    _flags->Set(GameFlag::CharactersOpened);
    const OfferConfig& row = Row(1);
    StoreOffer& box = *Resolve<OffersFactory>().GetOfferById(1);
    OpenStore({StoreGroupId::BoxGroup});
    // Its first cooldown, of a second, is over.
    Play(2);
    // Uses up the whole count of the row, each round by a tap, an ad and its reward. The cooldown
    // is checked just after the script's last half second, hence the tolerance, and then played
    // through in full so that the next round finds the box ready.
    for (int use = 0; use < row.Count; ++use) {
        SCOPED_TRACE(use);
        ASSERT_TRUE(box.IsAvailable());
        RunScript("tap Offer1/Price\nwait-for TestAd/Controls/Footer/Collect 40\ntap Collect\nwait 0.5");
        EXPECT_TRUE(box.IsBoxTimerActive());
        EXPECT_NEAR(box.GetBoxTimer().LeftValue(), static_cast<float>(row.CycleDelay), 1.5F);
        _windows->CloseAllWindows();
        Play(static_cast<float>(row.CycleDelay));
        OpenStore({StoreGroupId::BoxGroup});
    }
    EXPECT_EQ(box.Count(), 0);
    // The last cooldown is over by now, so it is the empty count alone that keeps the box shut.
    EXPECT_FALSE(box.IsAvailable());
    EXPECT_FALSE(box.GetAdWatchButton().Interactable());

    // One second past four on the next morning. The clock jumps there, and the seconds played
    // after it let the box notice.
    GetClock().Set({2025, 6, 3, 4, 0, 1});
    Play(2);
    EXPECT_EQ(box.Count(), row.Count);
    EXPECT_TRUE(box.IsAvailable());
}

TEST_F(StoreTest, TheUsesLeftComeBackAfterARestartAndTheCardsShowThem) {
    GetClock().Set({2025, 6, 2, 12});
    Begin();
    _flags->Set(GameFlag::CharactersOpened);
    OpenStore({StoreGroupId::BoxGroup});
    Play(2);
    RunScript("tap Offer1/Price\nwait-for TestAd/Controls/Footer/Collect 40\ntap Collect\nwait 0.5");
    _windows->CloseAllWindows();
    // A pack sold once is gone from the store.
    constexpr int Pack = 41;
    Buy(Pack);
    OpenStore({StoreGroupId::Starters});
    Play(1);
    ASSERT_FALSE(IsShown(Pack));

    Restart();
    PlayUntilLoaded();
    SetWelcomeOfferAside();
    const OffersFactory& offers = Resolve<OffersFactory>();
    // The saved uses and the count on the card are checked separately, as a card could show the
    // full count of its row although the save is right. The free gems were not touched and still
    // have all of theirs.
    EXPECT_EQ(offers.GetUses(OfferIds::FreeBox), Row(OfferIds::FreeBox).Count - 1);
    EXPECT_EQ(offers.GetUses(Pack), 0);
    EXPECT_EQ(offers.GetUses(OfferIds::FreeHard), Row(OfferIds::FreeHard).Count);
    EXPECT_EQ(offers.GetOfferById(OfferIds::FreeBox)->Count(), Row(OfferIds::FreeBox).Count - 1);
    OpenStore({StoreGroupId::Starters});
    Play(1);
    EXPECT_FALSE(IsShown(Pack));
    EXPECT_TRUE(IsShown(40)) << "the other pack is still for sale";
}

TEST_F(StoreTest, OpeningAtAGroupScrollsToItShakesItAndThenLeavesTheListToTheFinger) {
    Begin();
    StoreWindow& store = OpenStore({StoreGroupId::HardGroup});
    const std::vector<ScrollView*> lists = store.GetNode().FindAllInChildren<ScrollView>();
    ScrollView& list =
        **std::ranges::find_if(lists, [](const ScrollView* view) { return view->GetNode().Name() == "Shelves"; });
    RectTransform& content = list.Content();
    StoreWindowGroup& group = *store.GetGroups(StoreGroupId::HardGroup);
    const float reached = content.AnchoredPosition().y;
    // The group must lie far enough down the list for the scroll to show, yet the list may not be
    // pulled past the end of its range.
    EXPECT_GT(reached, 100);
    EXPECT_LE(reached, list.Range().max.y);
    const Rect viewport = RectTransform::Require(list).WorldRect();
    const Rect shelf = RectTransform::Require(group).WorldRect();
    // The y axis points up, so this says that the top of the group is not above the top of the
    // visible part; one unit is left for rounding.
    EXPECT_LE(shelf.max.y, viewport.max.y + 1);
    Play(0.5);
    // The shake has to end at the scale it started from, or the group would stay larger or smaller
    // after it.
    EXPECT_EQ(group.GetNode().LocalScale(), Vec3(1));

    // Nothing pulls the list back to the group.
    RunScript("drag 270 800 270 400\nwait 2");
    EXPECT_GT(content.AnchoredPosition().y, reached + 100);

    _windows->CloseAllWindows();
    Play(1);
    OpenStore();
    // Without a group the store forgets where it was left. The same content is measured again, so
    // the window has to be kept between its openings.
    EXPECT_EQ(content.AnchoredPosition().y, 0);
}

TEST_F(StoreTest, EveryTabFitsAcrossAndTheTabOfTheGroupInViewIsLit) {
    Begin();
    StoreWindow& store = OpenStore();
    Node& tabs = *store.GetNode().Find("Content/Tabs");
    const Rect strip = tabs.Get<RectTransform>()->WorldRect();
    std::vector<Node*> buttons;
    for (WindowNavigationButton* button : tabs.FindAllInChildren<WindowNavigationButton>()) {
        buttons.push_back(&button->GetNode());
        const Rect rect = RectTransform::Require(*button).WorldRect();
        EXPECT_GE(rect.min.x, strip.min.x) << button->GetNode().Name();
        EXPECT_LE(rect.max.x, strip.max.x) << button->GetNode().Name();
    }
    // Pins the number of tabs: if the search found none, the loop above would pass without having
    // checked anything.
    ASSERT_EQ(buttons.size(), 8U);
    // Gives the names of the lit tabs in their order. Comparing the whole list also catches two
    // tabs lit at once, or none.
    const auto lit = [&] {
        std::vector<std::string> names;
        for (Node* button : buttons) {
            if (button->Find("Selected")->IsActive()) {
                names.push_back(button->Name());
            }
        }
        return names;
    };
    EXPECT_THAT(lit(), ElementsAre("NavBoxGroup"));
    RunScript("tap NavTicketsGroup\nwait 1");
    EXPECT_THAT(lit(), ElementsAre("NavTicketsGroup"));
    // The last groups cannot come to the top: the tapped tab stays lit where the list stops.
    RunScript("tap NavCorpseGroup\nwait 1");
    EXPECT_THAT(lit(), ElementsAre("NavCorpseGroup"));
    // The finger moves down the screen, which brings the list back towards its top. Which tab is
    // lit then depends on the heights of the shelves, so only its being a single other one is
    // checked.
    RunScript("drag 270 300 270 900\nwait 2");
    EXPECT_THAT(lit(), testing::Not(ElementsAre("NavCorpseGroup")));
    EXPECT_EQ(lit().size(), 1U);
    RunScript("drag 270 300 270 900\ndrag 270 300 270 900\ndrag 270 300 270 900\nwait 2");
    EXPECT_THAT(lit(), ElementsAre("NavBoxGroup"));
}

TEST_F(StoreTest, TheIncomePacksTakeTurnsInOneCardThatFollowsAFingerSideways) {
    Begin();
    StoreWindow& store = OpenStore({StoreGroupId::IncomeGroup});
    Play(0.5);
    StoreWindowGroup& group = *store.GetGroups(StoreGroupId::IncomeGroup);
    const std::vector<SliderContent*> carousels = group.GetNode().FindAllInChildren<SliderContent>();
    ASSERT_EQ(carousels.size(), 1U);
    const SliderContent& carousel = *carousels[0];
    const RectTransform& strip = *carousel.GetNode().Find("Pages/Strip")->Get<RectTransform>();
    const RectTransform& list = store.GetNode().FindAllInChildren<ScrollView>().back()->Content();
    const BaseButton& first = Resolve<OffersFactory>().GetOfferById(90)->GetButton();
    const BaseButton& second = Resolve<OffersFactory>().GetOfferById(91)->GetButton();
    EXPECT_EQ(group.CountElementsInGroup(), 2);
    // One dot a pack, the lit one for the pack in view, whose button alone can be pressed.
    const auto shows = [&](int page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(carousel.CurrentElement(), page);
        EXPECT_NEAR(strip.AnchoredPosition().x, -1040.0F * static_cast<float>(page), 0.5F);
        EXPECT_EQ(CanBePressed(first.GetNode()), page == 0);
        EXPECT_EQ(CanBePressed(second.GetNode()), page == 1);
        std::vector<std::string> dots;
        for (const char* dot : {"Dots/D0", "Dots/D1", "Dots/D2", "Dots/D3"}) {
            const Node& node = *carousel.GetNode().Find(dot);
            dots.push_back(!node.IsActiveSelf() ? "-" : node.Get<Image>()->GetColor().a > 0.9F ? "lit" : "dim");
        }
        EXPECT_THAT(dots, page == 0 ? ElementsAre("lit", "dim", "-", "-") : ElementsAre("dim", "lit", "-", "-"));
    };
    shows(0);
    // The store has been open for 1.5 seconds; this makes 5.5, just short of the first turn, and
    // the 1.7 after it make 7.2, just past it.
    Play(4);
    shows(0);
    // Every six seconds it turns to the next pack, and after the last back to the first.
    Play(1.7F);
    shows(1);

    // A finger pulls the first pack back a quarter of its width; the strip snaps to it once the finger is off. The
    // list does not move.
    const float listY = list.AnchoredPosition().y;
    // The drags start around the middle of the card as it lies on the screen, so they depend on
    // the list being scrolled to this group.
    const Vec2 middle = *PixelOf(carousel.GetNode());
    // From 80 pixels left of the middle to 80 right of it, 160 in all. The waits after the drags
    // stay well below six seconds, or the card might turn by itself and spoil the check.
    RunScript(fmt::format("drag {0} {1} {2} {1}\nwait 1.2", middle.x - 80, middle.y, middle.x + 80));
    shows(0);
    EXPECT_NEAR(list.AnchoredPosition().y, listY, 1);
    // A short pull goes back to where it was; up and down is for the list, over the card too.
    RunScript(fmt::format("drag {0} {1} {2} {1}\nwait 1.2", middle.x + 10, middle.y, middle.x - 10));
    shows(0);
    RunScript(fmt::format("drag {0} {1} {0} {2}\nwait 1", middle.x, middle.y, middle.y - 250));
    EXPECT_GT(list.AnchoredPosition().y, listY + 100);
    EXPECT_EQ(carousel.CurrentElement(), 0);
}

TEST_F(StoreTest, EveryCardOnSaleIsBoughtByATapOnItsButtonAndPaysWhatItShows) {
    Begin();
    _flags->Set(GameFlag::CharactersOpened);
    // Enough for the cards whose price is in gems, so that none of them is refused for want of
    // money.
    Param(Hard).SetValue(100000);
    // What each reward shows as it is counted; the flags of the privileges.
    const auto counted = [](GameParamType type) {
        switch (type) {
            case HardX2First:
                return Hard;
            case SoftTime:
                return Soft;
            case Scientist:
                return MaxResearchers;
            case Hard:
            case AdTickets:
            case Tokens:
            case EventSkillTokens:
            case Corpses:
            case MaxOfflineTime:
            case MaxWorkers:
                return type;
            default:
                return None;
        }
    };
    const std::vector<std::pair<GameParamType, GameFlag>> flagged{{NoAds, GameFlag::AllAdsRemoved},
                                                                  {ManagerIsBought, GameFlag::ManagerIsBought},
                                                                  {MarketerIsBought, GameFlag::MarketerIsBought},
                                                                  {StarterPackIsBought, GameFlag::StarterPackIsBought}};
    StoreWindow& store = OpenStore();
    int bought = 0;
    for (StoreWindowGroup* group : store.GetNode().FindAllInChildren<StoreWindowGroup>()) {
        for (const Link<BaseOffer>& card : group->Offers()) {
            const auto& rows = Resolve<GameBalanceConfigs>().DefaultBalance().Offers;
            const auto found = std::ranges::find(rows, card->Id(), &OfferConfig::Id);
            const OfferConfig* row = found != rows.end() ? &*found : nullptr;
            // The free ones take an ad, and the fund is bought in its window: their own tests show them.
            if (row == nullptr || OfferIds::IsFree(row->Id) || row->Id == OfferIds::GrowthFund) {
                continue;
            }
            // Purchases leave windows open, and a tap lands on what is in front. Opening the store
            // again at the group also brings the card into view.
            _windows->CloseAllWindows();
            Play(1);
            OpenStore({group->GetStoreGroupId()});
            Play(1);
            // Off sale once the ads are removed, or the crew is complete.
            if (!card->GetNode().IsActive() || !card->Active()) {
                continue;
            }
            SCOPED_TRACE(row->Id);
            // Taken before the tap. As the gain is compared with each reward on its own, the
            // rewards of one row have to arrive in different parameters.
            std::map<GameParamType, float> before;
            for (const Reward& reward : row->Rewards) {
                before[counted(reward.Type)] = counted(reward.Type) == None ? 0 : Value(counted(reward.Type));
            }
            const float hard = Value(Hard);
            const float corpses = Value(Corpses);
            const float soft = Value(Soft);
            // Read before the purchase, which sets the flag itself; read after it, the first pack
            // would be expected to pay plain.
            const bool firstHard = !_flags->Has(GameFlag::FirstHardIsBought);
            // A card that takes turns with others in one place is bought when its turn comes.
            for (int second = 0; second < 15 && !CanBePressed(card->GetButton().GetNode()); ++second) {
                Play(1);
            }
            RunScript(fmt::format("tap {}\nwait 0.3", card->GetButton().GetNode().Path()));
            // These rows are paid for in the dialog of the test store; the others take effect at
            // the tap.
            if (row->IsRefactoring) {
                RunScript("wait-for TestPurchase 1\ntap TestPurchase/Sheet/Items/Buttons/Buy\nwait 0.5");
            }
            ++bought;
            for (const Reward& reward : row->Rewards) {
                if (const GameParamType type = counted(reward.Type); type != None) {
                    const float gain = Value(type) - before[type];
                    // The amount of this reward is a time, and the cash it comes to depends on the
                    // income, so only a gain is asked for.
                    if (reward.Type == SoftTime) {
                        EXPECT_GT(gain, 0) << EnumName(reward.Type);
                    } else {
                        const float shown = reward.Type == HardX2First && firstHard ? 2 * reward.Amount : reward.Amount;
                        // Gems of a pack that sells for gems too, none here, would count less their price.
                        EXPECT_EQ(gain, shown) << EnumName(reward.Type);
                    }
                }
                for (const auto& [type, flag] : flagged) {
                    if (reward.Type == type) {
                        EXPECT_TRUE(_flags->Has(flag)) << EnumName(type);
                    }
                }
            }
            if (row->Type == "Case") {
                EXPECT_NE(_windows->GetWindow<CaseOpeningWindow>(), nullptr);
                EXPECT_TRUE(_windows->GetWindow<CaseOpeningWindow>()->IsOpened()) << "the box opens";
                EXPECT_EQ(Value(Hard), hard - static_cast<float>(row->Price));
            }
            if (OfferIds::IsSkipTime(row->Id)) {
                EXPECT_GT(Value(Soft), soft);
                EXPECT_EQ(Value(Hard), hard - static_cast<float>(row->Price));
            }
            if (OfferIds::IsCorpses(row->Id)) {
                EXPECT_EQ(Value(Corpses), corpses + static_cast<float>(row->Value));
            }
        }
    }
    // All but the agent and the tickets, which removing the ads takes off sale.
    EXPECT_GE(bought, 27);
}

// The mistakes are all made in one data folder and each has to be reported by its own words, so
// the check may not stop at the first one it finds.
TEST(StoreChecksTest, RefuseRowsAndCardsThatWouldStallAPurchaseOrLeaveACardDead) {
    const DataFolder folder;
    const std::string offers = "balance/Offers.csv";
    std::string rows = folder.Read(offers);
    // Free gems for money, a pack of gems that is not doubled, a ticket offer with nothing in it, two rows sold as one.
    rows = ReplaceAll(rows, "7,Hard,,,,,,,10,,0,5,600,", "7,Hard,true,free_gems,,,,,10,,0,5,600,");
    rows = ReplaceAll(rows, "HardX2First-500", "Hard-500");
    rows = ReplaceAll(rows, "AdTickets-15,,,5", ",,,5");
    rows = ReplaceAll(rows, "gems_1200,gems_1200", "gems_80,gems_1200");
    rows = ReplaceAll(rows, "NoAds-1;Hard-300;SoftTime-43200", "NoAds-1;Hard-300");
    folder.Write(offers, rows);
    const std::string store = "ui/store/store.xml";
    // Takes the card of the free box out of the store's layout, while its row stays in the
    // balance.
    folder.Write(store, ReplaceAll(folder.Read(store),
                                   R"(<widget use="Store/BoxCard" offer="1" icon="box-1" saved="true"/>)", ""));

    const std::vector<std::string> mistakes = CheckContent(folder.Path());
    for (const std::string_view what :
         {"a free offer is not sold for money", "HardX2First", "Ticket shows its first reward",
          "another offer is sold as gems_80", "the agent's row", "the free box first", "first card is a free offer"}) {
        EXPECT_THAT(mistakes, Contains(HasSubstr(what))) << what;
    }
}

} // namespace

} // namespace qa

/*
 * Checks the manager cards from end to end: what an upgrade needs and takes, how gems fill the
 * gap, what a box holds, how its opening is shown and what survives a restart. The fixture fixes
 * the token and gem prices and lets a test change the balance through _edit, which has to be set
 * before Begin. Tests then put a card, a currency or a box into a known state, act through taps or
 * direct calls, and read the result from the card, the windows, the boost counter and the recorded
 * analytics and tasks. The helpers look the game's objects up on each call, so they can be used
 * again after a test has ended the game and begun it anew.
 */
#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "check-content/ProgressionChecks.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/CoreTest.h"
#include "game/core/boosts/Boost.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/monetization/adwindows/VideoBoostWindow.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/progression/cards/BuyNewCardsWindow.h"
#include "game/progression/cards/CardInfoWindow.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/progression/cards/CardsWindow.h"
#include "game/progression/cards/CaseOpeningWindow.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/rooms/RoomInfoWindow.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {
namespace {

using enum GameParamType;
using ::testing::HasSubstr;
using Entry = CardsWindow::RewardConfig;

// Tokens per level already reached: an upgrade costs level times this, so 20 at level 1, 40 at
// level 2 and 60 at level 3.
constexpr int TokensPrice = 20;
// Gems for one missing duplicate: a card that is two short costs 2 * 8 = 16.
constexpr int GemsPerCard = 8;
// Id of the card that most tests use. Its boost works on the Embalming room, the default room of
// BoostRuns.
constexpr int Embalmer = 3;

class CardsTest : public CoreTest {
protected:
    // The lambda reads _edit when the balance is edited, not now, so a test may still assign _edit
    // after SetUp. It runs _edit last, which lets a test override the two prices as well.
    void SetUp() override {
        Set("SkipTutorial", "true");
        _editBalance = [this](BalanceConfig& balance) {
            balance.CardTokensUpgradePrice = TokensPrice;
            balance.NewCardHardPrice = GemsPerCard;
            _edit(balance);
        };
    }

    static CardsFactory& Cards() { return Resolve<CardsFactory>(); }
    // The id must belong to a card of the balance, since the result is dereferenced without a
    // check.
    static CardUI& Manager(int id = Embalmer) { return *Cards().GetCard(id); }
    // Takes the first boost whose config names the room and returns its counter. No such boost
    // gives -1, which can't be mistaken for a boost that exists but has not run.
    static int BoostRuns(RoomType room = RoomType::Embalming) {
        const auto& boosts = Resolve<BoostSystem>().Boosts();
        const auto found =
            std::ranges::find_if(boosts, [room](const qa::Boost& boost) { return boost.Config().RoomType == room; });
        return found != boosts.end() ? found->Counter() : -1;
    }
    template <class T>
    static T& Window() {
        return *Resolve<WindowsSystem>().GetWindow<T>();
    }
    // The path starts at the window's own node and must lead to a node with a Text.
    static std::string TextOf(const BaseWindow& window, std::string_view path) {
        return window.GetNode().Find(path)->Get<Text>()->GetText();
    }
    // Counts entries, not amounts: one Card entry with an Amount of 2 adds 1.
    static int Count(const std::vector<Entry>& items, GameParamType type) {
        return static_cast<int>(std::ranges::count(items, type, &Entry::Type));
    }

    /// Whether LEVEL UP wears the colours of a purchase that is ready to go.
    static bool UpgradeLooksReady() {
        Node& upgrade = *Window<CardInfoWindow>().GetNode().Find("Actions/Upgrade");
        const Color back = upgrade.Find("Face/Back")->Get<Image>()->GetColor();
        // Compared with the button's own ready colour, so a change of palette doesn't break the
        // tests. The match is exact, so the window must have been drawn for the card in question
        // first.
        return back == upgrade.Get<BaseButton>()->InteractableColorBack();
    }

    // The second played after opening gives the window time to settle before a test reads its
    // colours or taps in it.
    void OpenInfo(CardUI& card) {
        Resolve<WindowsSystem>().OpenWindow<CardInfoWindow>({&card, false});
        Play(1);
    }

    // Does nothing by default but is never empty: the lambda in SetUp calls it unconditionally,
    // and calling an empty std::function throws.
    std::function<void(BalanceConfig&)> _edit = [](BalanceConfig& /*balance*/) {};
};

TEST_F(CardsTest, NeedsMoreDuplicatesAndTokensAtEachLevel) {
    Begin();
    const std::vector<std::pair<int, int>> needs{{0, 1}, {1, 2}, {2, 5}, {3, 10}, {4, 15}};
    for (const auto& [level, need] : needs) {
        // The arguments are the amount of duplicates, then the level. The amount stays 0 here, so
        // the need can only come from the level.
        Manager().SetCardParams(0, level, false);
        EXPECT_EQ(Manager().GetAmountUpgrade(), need) << "level " << level;
    }
    // The price is the level times TokensPrice. Level 0 costs nothing, because hiring a manager
    // takes no tokens.
    const std::vector<std::pair<int, float>> prices{
        {0, 0}, {1, TokensPrice}, {2, 2 * TokensPrice}, {4, 4 * TokensPrice}};
    for (const auto& [level, price] : prices) {
        Manager().SetCardParams(0, level, false);
        EXPECT_EQ(Manager().GetPriceUpgrade(0), price) << "level " << level;
    }
}

TEST_F(CardsTest, AFirstDuplicateOwnsTheCardAndAnUpgradeTakesWhatItShowed) {
    Begin();
    Cards().AddCard(Embalmer, 3);
    // Becoming owned takes none of the three duplicates: the level goes from 0 to 1 and the amount
    // stays 3.
    EXPECT_EQ(Manager().Level(), 1);
    EXPECT_EQ(Manager().Amount(), 3);
    EXPECT_THAT(_analytics, testing::Contains("OpenCharacter [1, Quiet Acres, 3, EMBALMER, 3, 3, case]"));
    Manager().AssignCharacter();
    // With 19 of the 20 tokens the upgrade must fail as a whole: the level stays 1 and the tokens
    // are not touched.
    Param(Tokens).SetValue(TokensPrice - 1);
    EXPECT_FALSE(Cards().UpgradeCard(Manager(), false)) << "a token short";
    EXPECT_EQ(Manager().Level(), 1);
    EXPECT_EQ(Value(Tokens), TokensPrice - 1);
    // Now 25 tokens and 3 duplicates meet a need of 20 and 2, so 5 tokens and 1 duplicate must be
    // left after the tap.
    Param(Tokens).SetValue(TokensPrice + 5);
    ASSERT_TRUE(Manager().CouldBeUpgraded());

    OpenInfo(Manager());
    EXPECT_TRUE(UpgradeLooksReady());
    Tap("Actions/Upgrade");
    EXPECT_EQ(Manager().Level(), 2);
    EXPECT_EQ(Manager().Amount(), 1);
    EXPECT_EQ(Value(Tokens), 5);
    // The counter follows the level of the assigned manager: 2 at level 2.
    EXPECT_EQ(BoostRuns(), 2);
    EXPECT_THAT(_tasks, testing::Contains("UpgradeCard []"));
    // No card has the id 999. The call must do no harm, neither now nor to the progress loaded
    // below.
    Cards().AddCard(999, 5);

    // Nothing is played between the upgrade and the kill, so level 2 and the 5 tokens must already
    // have been saved by then.
    Kill();
    Begin();
    EXPECT_EQ(Manager().Level(), 2);
    EXPECT_EQ(Value(Tokens), 5);
}

TEST_F(CardsTest, BuysTheMissingDuplicatesAndTokensWithGems) {
    Begin();
    // Level 2 needs 5 duplicates and 40 tokens. With 3 duplicates and 100 tokens, only two cards
    // are missing.
    Manager().SetCardParams(3, 2, true);
    Param(Tokens).SetValue(100);
    Param(Hard).SetValue(100);
    OpenInfo(Manager());
    EXPECT_FALSE(UpgradeLooksReady()) << "two cards short";
    // The need of 5 is written in red while the card has fewer duplicates than that.
    EXPECT_THAT(TextOf(Window<CardInfoWindow>(), "Actions/Upgrade/Face/Front/Labels/Detail"),
                HasSubstr("<color=red> 5 "));
    Tap("Actions/Upgrade");
    auto& buy = Window<BuyNewCardsWindow>();
    ASSERT_TRUE(buy.IsOpened());
    EXPECT_EQ(buy.HardPrice(), 2 * GemsPerCard);
    EXPECT_THAT(TextOf(buy, "Missing"), HasSubstr("> 2"));

    Tap("Buy");
    EXPECT_EQ(Manager().Level(), 3);
    // The 3 owned and the 2 bought duplicates are all used up by the need of 5. The tokens are
    // still paid in full, 100 - 40 = 60, and the gems fall to 100 - 16 = 84.
    EXPECT_EQ(Manager().Amount(), 0);
    EXPECT_EQ(Value(Tokens), 100 - 2 * TokensPrice);
    EXPECT_EQ(Value(Hard), 100 - 2 * GemsPerCard);

    // Short of nothing but seven tokens.
    Manager().SetCardParams(10, 3, true);
    // Level 3 costs 60 tokens, so 53 are set. The 10 duplicates just meet the need of that level.
    Param(Tokens).SetValue(3 * TokensPrice - 7);
    // The info window is closed and given a second to go, so that OpenInfo shows the card with its
    // new numbers.
    Resolve<WindowsSystem>().CloseAllWindows();
    Play(1);
    OpenInfo(Manager());
    EXPECT_FALSE(UpgradeLooksReady()) << "seven tokens short";
    Tap("Actions/Upgrade");
    // Each missing token costs one gem, so seven tokens cost 7. The reference taken above is still
    // good, as the same window object is opened again.
    EXPECT_EQ(buy.HardPrice(), 7);
    // With no duplicates missing, the text must not name any cards.
    EXPECT_THAT(TextOf(buy, "Missing"), testing::Not(HasSubstr("Common")));
    Tap("Buy");
    EXPECT_EQ(Manager().Level(), 4);
    EXPECT_EQ(Value(Tokens), 0);
}

TEST_F(CardsTest, WithoutGemsOrWithMoreToHireTheWayLeadsToTheStore) {
    Begin();
    Resolve<WindowsSystem>().CloseAllWindows();
    Manager().SetCardParams(3, 2, true);
    // Two missing duplicates alone cost 16 gems, so a single gem can't pay and Buy has to lead to
    // the store.
    Param(Hard).SetValue(1);
    // The cards window is opened by touch first, so that three windows are open by the time Buy is
    // tapped and the closing of each can be checked.
    RunScript("wait 0.5\ntap CardsButton\nwait 1");
    OpenInfo(Manager());
    Tap("Actions/Upgrade");
    Play(1);
    Tap("Buy");
    Play(1);
    auto& store = Window<StoreWindow>();
    EXPECT_TRUE(store.IsOpened());
    // Scrolled down to the gems.
    const auto scrolled = [&store] {
        for (ScrollView* list : store.GetNode().FindAllInChildren<ScrollView>()) {
            if (list->GetNode().Name() == "Shelves") {
                return list->Content().AnchoredPosition().y;
            }
        }
        // Stands for a store without a list named Shelves. It is far below 100, so the first check
        // fails in that case.
        return -1.0F;
    };
    EXPECT_GT(scrolled(), 100);
    for (const BaseWindow* window : std::initializer_list<const BaseWindow*>{
             &Window<CardsWindow>(), &Window<CardInfoWindow>(), &Window<BuyNewCardsWindow>()}) {
        EXPECT_TRUE(window->IsClosed());
    }
    // Being sent to the store buys nothing: the level and the single gem are as before.
    EXPECT_EQ(Manager().Level(), 2);
    EXPECT_EQ(Value(Hard), 1);

    Resolve<WindowsSystem>().CloseAllWindows();
    // HireMore opens the same store, which must not keep the scroll position of the earlier visit.
    RunScript("wait 0.5\ntap CardsButton\nwait 1\ntap HireMore\nwait 1");
    EXPECT_TRUE(store.IsOpened());
    EXPECT_LT(scrolled(), 1) << "at the top";
    EXPECT_TRUE(Window<CardsWindow>().IsClosed());
}

TEST_F(CardsTest, BuyingAManagerFromTheRoomTakesNoTokensAndRunsItsBoostOnce) {
    Begin();
    Param(Tokens).SetValue(50);
    // Exactly the price of one card: a manager at level 0 needs one duplicate and no tokens.
    Param(Hard).SetValue(GemsPerCard);
    ASSERT_EQ(Manager().Level(), 0);
    Resolve<WindowsSystem>().OpenWindow<RoomInfoWindow>({Resolve<RoomsFactory>().GetRoom(RoomType::Embalming)});
    Play(1);
    Tap("Room/Window/Header/Manager");
    Play(1);
    Tap("Actions/Upgrade");
    Play(1);
    Tap("Buy");
    EXPECT_EQ(Manager().Level(), 1);
    // Hiring from the room also assigns the manager, with no further tap.
    EXPECT_TRUE(Manager().Assigned());
    const auto& room = Window<RoomInfoWindow>();
    ASSERT_TRUE(room.IsOpened());
    EXPECT_TRUE(room.GetNode().Find("Header/Manager/Face/CardLevel")->IsActive()) << "the room shows the hire";
    EXPECT_THAT(TextOf(room, "Header/Manager/Face/CardLevel/Label"), HasSubstr(" 1"));
    EXPECT_EQ(Value(Tokens), 50);
    EXPECT_EQ(Value(Hard), 0);
    // Both the new level and the assignment concern the boost, yet together they must run it only
    // once.
    EXPECT_EQ(BoostRuns(), 1);
}

TEST_F(CardsTest, ABoxHoldsACardForEachTierAndOneExtra) {
    _edit = [](BalanceConfig& balance) {
        // With these weights the extra entry of the box comes out as Soft, so the loop below can
        // check its type instead of leaving it to chance.
        balance.SoftMinWeight = 0;
        balance.SoftMaxWeight = 1;
        balance.SoftWeight = 100;
        // No income anywhere.
        std::erase_if(balance.Progressions, [](const ProgressionConfig& row) { return row.ParamType == Income; });
    };
    Begin();
    for (const int tier : {1, 2, 3}) {
        const auto items = Cards().GetBoxItems(tier, 1, 1);
        EXPECT_EQ(Count(items, Card), tier);
        // The tier is the number of cards, and one extra follows them: 2, 3 and 4 entries for
        // tiers 1, 2 and 3. The assertion also keeps back() from being called on an empty list.
        ASSERT_EQ(items.size(), tier + 1);
        EXPECT_EQ(items.back().Type, Soft);
    }
    // The amount for tier 2 when there is no income to reckon it from.
    EXPECT_EQ(Cards().GetBoxItems(2, 1, 1).back().Amount, 300);

    // The last argument asks for the tutorial's box, whose first two entries are fixed, so they
    // can be compared one by one.
    const auto tutorial = Cards().RollBox(3, 1, 1, true);
    ASSERT_EQ(tutorial.size(), 3);
    EXPECT_EQ(tutorial[0].RewardId, Embalmer);
    EXPECT_EQ(tutorial[0].Amount, 2);
    EXPECT_TRUE(tutorial[0].NewCard);
    EXPECT_EQ(tutorial[1].Type, Tokens);
    EXPECT_EQ(tutorial[1].Amount, 25);

    // Beyond the legendary tier there is nothing to draw; far beyond it there is no box at all.
    const auto high = Cards().GetBoxItems(5, 1, 1);
    // Five entries carry the RewardId 5, the same number as the tier that was asked for.
    EXPECT_EQ(std::ranges::count(high, 5, &Entry::RewardId), 5);
    EXPECT_TRUE(Cards().GetBoxItems(CardsFactory::TooHighBoxTier, 1, 1).empty());
}

TEST_F(CardsTest, ALegendaryBoxFallsBackOnCardOne) {
    _edit = [](BalanceConfig& balance) {
        for (CardConfig& card : balance.Cards) {
            // Card 13 is left as the only one with a weight for this box, so it is the only one
            // that can be drawn by weight.
            card.LegendaryBoxWeight = card.Id == 13 ? 10 : 0;
        }
    };
    Begin();
    const auto items = Cards().GetBoxItems(3, 2, 3);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0].RewardId, 13);
    // Card 13 is not drawn twice. With no weight left, the second and third cards both become card
    // 1, so a fallback may repeat within a box.
    EXPECT_EQ(items[1].RewardId, 1);
    // The fallback comes with an Amount of 1, even though the box was asked for with 2 and 3.
    EXPECT_EQ(items[1].Amount, 1);
    EXPECT_EQ(items[2].RewardId, 1);
}

TEST_F(CardsTest, TheOpeningRevealsEachRewardInTurnAndTapsSkipTheWaits) {
    Begin();
    auto& window = Window<CaseOpeningWindow>();
    // Entry takes the type, the amount and then the id, while the third argument of Reward is the
    // amount, shown below as +3. The window accepts records of both kinds in one opening.
    Resolve<WindowsSystem>().OpenWindow<CaseOpeningWindow>({Argument::Record(Entry(Card, 1, Embalmer)),
                                                            Argument::Record(Entry(Soft, 40)),
                                                            Argument::Record(Reward(AdTickets, 0, 3))});
    Step();
    EXPECT_EQ(TextOf(window, "Window/Counter/Label"), "Reward: 1/3");
    EXPECT_FALSE(window.GetNode().Find("Window/Body")->IsActive());
    // The two calls bracket the end of the start phase: still Started after 0.9 s, Idle after 1.1
    // s.
    Play(0.9);
    EXPECT_EQ(window.State(), CaseOpeningWindow::OpeningState::Started);
    Play(0.2);
    EXPECT_EQ(window.State(), CaseOpeningWindow::OpeningState::Idle);
    EXPECT_TRUE(window.GetNode().Find("Window/Body/Info")->IsActive());
    Play(2.1);
    EXPECT_EQ(window.State(), CaseOpeningWindow::OpeningState::Animating);

    Tap("Window/Tap");
    EXPECT_EQ(TextOf(window, "Window/Counter/Label"), "Reward: 2/3");
    EXPECT_FALSE(window.GetNode().Find("Window/Body/Info")->IsActive());
    // The first of these taps cuts the wait of the second reward short, the next one moves on to
    // the third.
    Tap("Window/Tap");
    Tap("Window/Tap");
    EXPECT_EQ(TextOf(window, "Window/Counter/Label"), "Reward: 3/3");
    EXPECT_THAT(TextOf(window, "Window/Body/Reward"), HasSubstr("+3"));
    EXPECT_THAT(TextOf(window, "Window/Body/Reward"), testing::Not(HasSubstr("Soft")));
    Tap("Window/Tap");
    EXPECT_EQ(window.State(), CaseOpeningWindow::OpeningState::End);
    // The task is reported when the window closes, not when the last reward is reached, so a box
    // counts once however many taps went before.
    EXPECT_THAT(_tasks, testing::Not(testing::Contains("BoxOpened []")));
    Tap("Window/Tap");
    Play(1);
    EXPECT_TRUE(window.IsClosed());
    EXPECT_EQ(std::ranges::count(_tasks, "BoxOpened []"), 1);
}

TEST_F(CardsTest, TheChestOfTheBoxSwingsItsLidOpenBeforeTheCardIsNamed) {
    Begin();
    auto& window = Window<CaseOpeningWindow>();
    // Two cards: the silver box.
    Resolve<WindowsSystem>().OpenWindow<CaseOpeningWindow>({Argument::Record(Entry(Card, 1, Embalmer)),
                                                            Argument::Record(Entry(Card, 1, 1)),
                                                            Argument::Record(Entry(Soft, 40))});
    Step();
    // The poses of the show are what the next picture draws.
    const auto opacity = [&](std::string_view path) {
        Resolve<Scene>().PrepareToDraw();
        return window.GetNode().Find(path)->Get<CanvasGroup>()->Opacity();
    };
    const std::vector<std::string> stages{"Shut", "Ajar", "Wide", "Open"};
    for (const std::string& stage : stages) {
        for (int tier = 0; tier < 3; ++tier) {
            // Four stages with three chests each. In every stage just Chest1 may be switched on,
            // or the chest would change its kind while the lid moves.
            const Node& chest = *window.GetNode().Find(fmt::format("Window/Stage/Chests/{}/Chest{}", stage, tier));
            EXPECT_EQ(chest.IsActiveSelf(), tier == 1) << stage << " " << tier;
        }
    }
    Play(1.05);
    ASSERT_EQ(window.State(), CaseOpeningWindow::OpeningState::Idle);
    // Each stage of the lid shows in turn, and the texts wait for the open chest.
    std::vector<std::string> seen;
    bool namedBeforeOpen = false;
    // The limit of 120 frames makes a show that never finishes fail the checks below instead of
    // hanging the test.
    for (int frame = 0; frame < 120 && opacity("Window/Body") < 1; ++frame) {
        for (const std::string& stage : stages) {
            // A stage counts once it is more than half visible, and only when it differs from the
            // last one noted. Falling back to an earlier stage would add a fifth name and break
            // the comparison with stages.
            if (opacity("Window/Stage/Chests/" + stage) > 0.5F && (seen.empty() || seen.back() != stage)) {
                seen.push_back(stage);
            }
        }
        // Remembers any frame in which the texts were at all visible while the last stage seen was
        // not yet Open.
        namedBeforeOpen = namedBeforeOpen || (opacity("Window/Body") > 0 && (seen.empty() || seen.back() != "Open"));
        Step();
    }
    EXPECT_EQ(seen, stages);
    EXPECT_FALSE(namedBeforeOpen);
    EXPECT_FLOAT_EQ(opacity("Window/Body"), 1);

    // What is no card shows at once, with the chest open.
    Tap("Window/Tap");
    Tap("Window/Tap");
    Tap("Window/Tap");
    Tap("Window/Tap");
    EXPECT_EQ(TextOf(window, "Window/Counter/Label"), "Reward: 3/3");
    // A single frame is enough for the Soft entry, as it has no lid to wait for.
    Step();
    EXPECT_FLOAT_EQ(opacity("Window/Body"), 1);
    EXPECT_FLOAT_EQ(opacity("Window/Stage/Chests/Open"), 1);
}

TEST_F(CardsTest, TheOpeningDrawsOnlyTheCounterForACardItDoesNotKnow) {
    Begin();
    auto& window = Window<CaseOpeningWindow>();
    Resolve<WindowsSystem>().OpenWindow<CaseOpeningWindow>(
        {Argument::Record(Entry(Tokens, 12)), Argument::Record(Entry(Card, 1, 999))});
    Tap("Window/Tap");
    Tap("Window/Tap");
    Tap("Window/Tap");
    EXPECT_EQ(TextOf(window, "Window/Counter/Label"), "Reward: 2/2");
    // The text still shows the 12 tokens of the first entry: the unknown card moves the counter on
    // and leaves the body as it was.
    EXPECT_THAT(TextOf(window, "Window/Body/Reward"), HasSubstr("+12"));
}

TEST_F(CardsTest, TheVideoBoostLadderEndsInABox) {
    Begin();
    // Five is the full ladder, which makes the prize ready to claim.
    Param(VideoBoostCounter).SetValue(5);
    Param(Hard).SetValue(0);
    Resolve<WindowsSystem>().OpenWindow<VideoBoostWindow>();
    Play(1);
    Tap("Ladder/Prize/Claim");
    Play(1);
    EXPECT_TRUE(Window<CaseOpeningWindow>().IsOpened());
    EXPECT_TRUE(Window<VideoBoostWindow>().IsClosed());
    // Summed while the opening is still on screen: the cards are granted by the claim, not by the
    // reveal.
    int owned = 0;
    for (const CardUI* card : Cards().All()) {
        owned += card->Amount();
    }
    EXPECT_GE(owned, 2 * 2) << "two cards of the epic box, two duplicates each at least";
    EXPECT_EQ(Value(Hard), 0);
    EXPECT_EQ(Value(VideoBoostCounter), 0);

    // The box and the empty ladder reach the files together: a kill right after cannot bring the full ladder back.
    KillAndRestart();
    PlayUntilLoaded();
    // Summed again from the reloaded cards. The box is rolled at random, so it is compared with
    // the sum from before the kill and not with a fixed number.
    int kept = 0;
    for (const CardUI* card : Cards().All()) {
        kept += card->Amount();
    }
    EXPECT_EQ(kept, owned);
    EXPECT_EQ(Value(VideoBoostCounter), 0);
}

TEST_F(CardsTest, ContentIsRefusedWhoseBoxesCannotBeOpened) {
    _edit = [](BalanceConfig& balance) {
        // The copy gets an Id of its own, so the list has one more offer rather than a changed
        // one.
        balance.Offers.push_back(balance.Offers.front());
        balance.Offers.back().Id = 9;
        balance.BoostRewardId = 7;
    };
    // The game must still start with such a balance, because CheckCards looks at the content of
    // the running game.
    Begin();
    Mistakes mistakes;
    CheckCards(mistakes);
    // Other mistakes may be reported too; only these two lines have to be among them.
    EXPECT_THAT(mistakes.Lines(),
                testing::IsSupersetOf({HasSubstr("from 1 to 3"), HasSubstr("BoostRewardId), which must be a box")}));
}

TEST_F(CardsTest, AWonBoxIsShownAndGrantedAndTheCardsSurviveARestart) {
    Begin();
    // One box of tier 2. It holds two cards with a single duplicate each, hence the sum of 2
    // below.
    _system->ClaimReward(Box, 1, GetCurrencyPlace::Quest, 2);
    Step();
    EXPECT_TRUE(Window<CaseOpeningWindow>().IsOpened());
    int owned = 0;
    for (const CardUI* card : Cards().All()) {
        owned += card->Amount();
    }
    EXPECT_EQ(owned, 2);
    // Set to values that no fresh game has, so that finding them after the restart proves they
    // were loaded.
    Manager().SetCardParams(4, 2, true);
    Manager().AssignCharacter();
    Quit();
    Begin();
    EXPECT_EQ(Manager().Amount(), 4);
    EXPECT_EQ(Manager().Level(), 2);
    EXPECT_TRUE(Manager().Assigned());
}

TEST_F(CardsTest, TheShowOfAnUpgradeEndsOnceWhenAskedTwiceAndTheCardIsForgottenOnTheWay) {
    Begin();
    _flags->Set(GameFlag::TutorialRunning);
    std::vector<std::string> tutorial;
    Resolve<AppEventProvider>().Channel(AppEventType::Tutorial) +=
        {&_owner, [&tutorial](GameEvents event, const Arguments&) { tutorial.push_back(EnumName(event)); }};
    Cards().AddCard(Embalmer, 1);
    Manager().AssignCharacter();
    Play(1);
    // The second call comes while the first show is running, and the card is cleared before either
    // can end. The finish must not depend on that card and must be announced once, not twice or
    // never.
    Cards().StartUpgradeCardCharacterEffect();
    Cards().StartUpgradeCardCharacterEffect();
    Cards().ClearLastUpdatedCard();
    // Long enough for the show to end, and for a second finish to turn up if there were one.
    Play(5);
    EXPECT_EQ(std::ranges::count(tutorial, "UpgradeEffectFinished"), 1);
}

TEST_F(CardsTest, ByTouchAloneAPlayerWinsBoxesAndAManagerSpeedsUpTheRoom) {
    Begin();
    // Nothing is set or granted by hand in this test: boxes, hiring and upgrades all have to come
    // from the automatic player's taps.
    RunScript("autoplay 2000");
    EXPECT_GE(std::ranges::count(_tasks, "BoxOpened []"), 2);
    EXPECT_TRUE(Manager().Assigned());
    EXPECT_GE(Manager().Level(), 2);
    EXPECT_EQ(BoostRuns(), Manager().Level());

    auto& rooms = Resolve<RoomsFactory>();
    // Read before the reset below, which takes the manager's effect away for good. The delay must
    // be shorter with the manager than without.
    const float managed = rooms.GetParamCurrentValue(RoomType::Embalming, CycleDelay);
    for (qa::Boost& boost : Resolve<BoostSystem>().Boosts()) {
        if (boost.Config().RoomType == RoomType::Embalming) {
            boost.Reset();
        }
    }
    EXPECT_LT(managed, rooms.GetParamCurrentValue(RoomType::Embalming, CycleDelay));
}

} // namespace
} // namespace qa

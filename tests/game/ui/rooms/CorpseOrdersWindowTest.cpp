/*
 * Follows client orders from the choice in the window to the payment, partly by taps and partly by
 * calls to CorpseFactory. SetUp prepares three new orders before it opens the window, so every
 * test starts with the first of them shown. An order has to be accepted, then completed, then
 * collected; rejecting leads to a wait that gems can cut short. Two tests also kill the game and
 * begin again, to check that what was paid and what was received are saved together.
 */
#include "game/core/CoreTest.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/rooms/CorpseOrdersWindow.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {
namespace {

/// The window is open, with three cremations to choose from.
class CorpseOrdersWindowTest : public CoreTest {
protected:
    void SetUp() override {
        Set("SkipTutorial", "true");
        Begin();
        // The room is upgraded and its orders are created before the window opens, so the window
        // already has clients to show.
        Resolve<RoomsFactory>().GetRoom(RoomType::Cremation)->Upgrade();
        _corpses->CreateNewTutorialOrders(RoomType::Cremation);
        _windows->CloseAllWindows();
        Play(1);
        _windows->OpenWindow<CorpseOrdersWindow>();
        Play(0.5);
    }

    CorpseOrdersWindow& Window() { return *_windows->GetWindow<CorpseOrdersWindow>(); }
    // Paths are relative to the window, and a missing node is not caught here: Find's result is
    // dereferenced at once. Press differs in that it goes through a scripted tap and lets 0.1 s
    // pass.
    BaseButton& Button(std::string_view path) { return *Window().GetNode().Find(path)->Get<BaseButton>(); }
    bool Shows(std::string_view path) { return Window().GetNode().Find(path)->IsActive(); }
    void Press(std::string_view path) { RunScript(fmt::format("tap {}\nwait 0.1", path)); }

    Inject<CorpseFactory> _corpses;
    Inject<WindowsSystem> _windows;
};

TEST_F(CorpseOrdersWindowTest, ArrowsAndFacesStepThroughTheClients) {
    // Three orders, so the positions run from 0 to 2. Previous is disabled at 0, Next at 2, and
    // both work at 1; the border marks the face of the chosen client.
    const std::vector<CorpseOrder*> orders = _corpses->GetNewCorpseOrders();
    EXPECT_FALSE(Button("Previous").Interactable());
    Press("Offer/Next");
    Press("Offer/Next");
    EXPECT_EQ(Window().CurrentOrder(), orders.at(2));
    EXPECT_FALSE(Button("Next").Interactable());
    EXPECT_TRUE(Shows("Client2/Face/Border"));

    Press("Client1");
    EXPECT_EQ(Window().CurrentOrder(), orders.at(1));
    EXPECT_TRUE(Button("Previous").Interactable() && Button("Next").Interactable());
    EXPECT_FALSE(Shows("Client2/Face/Border"));
}

TEST_F(CorpseOrdersWindowTest, ADoubledOrderIsWorkedPaidAndRestartsTheTimer) {
    _flags->Set(GameFlag::AllAdsRemoved);
    // The first order shown is a box, whose reward an ad doesn't double, so another client is
    // chosen. The order is read after this click for that reason.
    Window().GetAvatarItem()->Button->SimulateClick();
    CorpseOrder& order = *Window().CurrentOrder();
    // Worked out before the ad, from the plain reward: with 10 tokens and a reward of 5 the result
    // must be 20.
    const float expected = Value(GameParamType::Tokens) + 2 * order.Rewards().front().Amount;
    Press("ByAd");
    // Taking one order also clears the others from the choice, so none is left as new.
    EXPECT_EQ(_corpses->GetNewOrders(), 0);
    EXPECT_FALSE(Shows("Choice"));
    EXPECT_TRUE(Shows("Preparing"));

    // Stands in for the room's work with a progress of 1 that the test makes itself. Its end calls
    // Complete on the order, and the 1.2 s played below is enough to reach it.
    GameProgress& work = _timers->CreateProgress(_owner, GameParamType::CycleDelay, 1, {});
    order.SetProgress(work);
    work.CompletedEvent += {&order, &CorpseOrder::Complete};
    EXPECT_TRUE(Shows("Facts/Progress"));
    Play(1.2);
    Press("Facts/Claim");
    EXPECT_EQ(Value(GameParamType::Tokens), expected);
    EXPECT_TRUE(_corpses->GetActiveCorpseOrders().empty());
    EXPECT_TRUE(Shows("Waiting"));
    // The pay and the order's going reach the file together.
    Kill();
    Begin();
    EXPECT_EQ(Value(GameParamType::Tokens), expected);
    EXPECT_TRUE(_corpses->GetActiveCorpseOrders().empty());
}

TEST_F(CorpseOrdersWindowTest, AnOrderIsTakenOnceAndPaysOnlyWhenCompletedAndOnlyOnce) {
    CorpseOrder& order = *Window().CurrentOrder();
    // Collecting returns the rewards, so an empty result means that nothing was paid. That must
    // hold before acceptance, before completion and after the first collection.
    EXPECT_TRUE(_corpses->CollectOrder(order).empty()) << "not accepted";
    EXPECT_TRUE(_corpses->AcceptOrder(order));
    EXPECT_FALSE(_corpses->AcceptOrder(order)) << "accepted already";
    EXPECT_TRUE(_corpses->CollectOrder(order).empty()) << "not completed";
    order.Complete();
    const float tokens = Value(GameParamType::Tokens);
    const float soft = Value(GameParamType::Soft);
    EXPECT_FALSE(_corpses->CollectOrder(order).empty());
    EXPECT_TRUE(_corpses->CollectOrder(order).empty()) << "taken already";
    EXPECT_TRUE(_corpses->GetActiveCorpseOrders().empty());
    // The two currencies are added up, so the check holds whether the order pays in tokens or in
    // soft money.
    EXPECT_GT(Value(GameParamType::Tokens) + Value(GameParamType::Soft), tokens + soft);
    EXPECT_TRUE(_corpses->OrdersTimer()->IsActive());
}

TEST_F(CorpseOrdersWindowTest, ABoxIsAcceptedOnlyByAdAndNotDoubled) {
    _flags->Set(GameFlag::AllAdsRemoved);
    const CorpseOrder& order = *Window().CurrentOrder();
    // The rest makes sense for a box alone, so the test stops here if the first order is another
    // kind.
    ASSERT_TRUE(order.IsBoxRewardOrder());
    // A copy made before the ad, so the comparison at the end would show a doubled amount.
    const std::vector<Reward> rewards = order.Rewards();
    EXPECT_FALSE(Shows("Accept"));
    Press("ByAd");
    EXPECT_EQ(order.State(), CorpseOrderState::Preparing);
    EXPECT_EQ(order.Rewards(), rewards);
}

TEST_F(CorpseOrdersWindowTest, RejectingStartsAWaitThatGemsSkip) {
    // Exactly one payment's worth: the first skip brings the balance to 0, and the second finds
    // nothing to pay with.
    Param(GameParamType::Hard)
        .SetValue(static_cast<float>(Resolve<GameBalanceConfigs>().DefaultBalance().OrderHardPrice));
    Press("Reject");
    EXPECT_FALSE(Shows("Choice"));
    Press("Waiting/Buttons/PayHard");
    EXPECT_EQ(Value(GameParamType::Hard), 0);
    EXPECT_TRUE(Shows("Choice"));

    Press("Reject");
    Press("Waiting/Buttons/PayHard");
    // Unpaid, the wait goes on and the window gives way. Either state is accepted, as the closing
    // may still be running after 0.1 s.
    EXPECT_TRUE(_corpses->OrdersTimer()->IsActive());
    EXPECT_TRUE(Window().IsClosing() || Window().IsClosed());
}

TEST_F(CorpseOrdersWindowTest, TheClientsThatGemsBringAreKeptWithTheGemsByAKillAtOnce) {
    Param(GameParamType::Hard)
        .SetValue(static_cast<float>(Resolve<GameBalanceConfigs>().DefaultBalance().OrderHardPrice));
    Press("Reject");
    Press("Waiting/Buttons/PayHard");
    // Comes right after the payment, with no chance for a later save. Had just one side been
    // written, either the gems would be back or the new clients would be gone.
    Kill();
    Begin();
    EXPECT_EQ(Value(GameParamType::Hard), 0);
    EXPECT_GT(_corpses->GetNewOrders(), 0);
}

} // namespace
} // namespace qa

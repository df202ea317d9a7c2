/*
 * Exercises the main screen's buttons, counters, badges and timers inside a running game. Each
 * test starts with Begin(), changes parameters, flags, timers or the timeline, lets time pass
 * where an effect needs it, and then reads nodes looked up by path. Values that loading depends
 * on, such as _editBalance, are put in place before Begin(). Where a flag alone does not refresh
 * the screen, ApplyRules() stands between the change and the check.
 */
#include "engine/object/Strings.h"
#include "engine/scene/FrameClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/CoreTest.h"
#include "game/core/SceneData.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/TimelineSystem.h"
#include "game/monetization/offers/OffersFactory.h"
#include "game/ui/framework/badges/BadgeNotification.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/hud/HudFold.h"
#include "game/ui/framework/hud/MainWindowButton.h"
#include "game/ui/framework/hud/OrderCounts.h"
#include "game/ui/framework/hud/ProgressBarButton.h"
#include "game/ui/framework/hud/SafeArea.h"
#include "game/ui/framework/hud/TimerUI.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {
namespace {

class HudTest : public CoreTest {
protected:
    // The result is dereferenced unchecked, so the path must name an existing node. It may be just
    // the tail of a full path: "Left/More" and "Main/Window/Left/More" reach the same node.
    static Node& Widget(std::string_view path) { return *Handle<Node>(Resolve<SceneData>().UI().Find(path)); }
    static std::string TextOf(std::string_view path) { return Widget(path).Get<Text>()->GetText(); }
    static bool IsShown(std::string_view path) { return Widget(path).IsActive(); }
    /// Shown by its own rule, though its column may have folded it away.
    static bool IsLetShow(std::string_view path) { return Widget(path).IsActiveSelf(); }
    // Names no element, so nothing is switched by hand; the call serves to make the HUD work out
    // its visibility and lock rules again after flags have changed.
    void ApplyRules() { _windows->SetGamePlayElementActive(GamePlayElement::None, true); }

    Inject<UIFactory> _ui;
    Inject<WindowsSystem> _windows;
};

TEST_F(HudTest, CountersFollowTheirValues) {
    Begin();
    // The label scales the value instead of printing it: 12.5 must read as 25 a minute.
    _system->SetIncome(12.5F);
    Param(GameParamType::Soft).SetValue(12500);
    EXPECT_EQ(TextOf("Soft/Plate/Extra"), "+25/min");
    EXPECT_EQ(TextOf("Soft/Plate/Value"), "12.5K");

    Param(GameParamType::MaxWorkers).SetValue(3);
    // The label shows free workers, the maximum less the busy ones, kept between 0 and the
    // maximum: 3 - 1 gives 2, 3 - 5 is held at 0, and 3 - (-1) is held at 3.
    for (const auto& [busy, shown] : {std::pair(1.0F, "2/3"), {5.0F, "0/3"}, {-1.0F, "3/3"}}) {
        Param(GameParamType::Workers).SetValue(busy);
        EXPECT_EQ(TextOf("Workers/Plate/Value"), shown);
    }
}

TEST_F(HudTest, EachButtonOpensTheWindowOfItsKind) {
    Begin();
    // These features must be open first, because a locked button answers with a toast and not with
    // its window.
    for (const GameFlag flag : {GameFlag::CharactersOpened, GameFlag::LocationsOpened, GameFlag::DailyQuestOpened,
                                GameFlag::ResearchesOpened}) {
        _flags->Set(flag);
    }
    // Clears whatever greeted the player, so that CurrentWindow() below can be the window the
    // press opened.
    _windows->CloseAllWindows();
    Play(0.5);
    const std::pair<const char*, const char*> cases[] = {
        {"SettingsButton", "GameSettingsWindow"},
        {"StatisticButton", "StatisticWindow"},
        {"LocationsButton", "LocationsWindow"},
        {"CollectionsButton", "CollectionsWindow"},
        {"QuestsSlot/DailyQuests", "DailyQuestWindow"},
        {"GrowthFundButton", "GrowthFundWindow"},
        {"RemoveAdsMainWindowButton", "StoreWindow"},
        {"StoreButton", "StoreWindow"},
        {"CardsButton", "CardsWindow"},
        {"ImprovementButton", "ImprovementsWindow"},
        {"MapButtons", "MapsWindow"},
        {"VideoBoostButton", "VideoBoostWindow"},
    };
    for (const auto& [button, window] : cases) {
        SCOPED_TRACE(button);
        // Looked up without Widget(), so a missing node or component fails the assertion under the
        // button's name and is not dereferenced.
        const Node* node = Resolve<SceneData>().UI().Find(button);
        MainWindowButton* pressed = node != nullptr ? node->Get<MainWindowButton>() : nullptr;
        ASSERT_NE(pressed, nullptr);
        // Calling the handler directly spares the test from needing the button visible; some of
        // these may be folded away or not yet on offer.
        pressed->OnPressedButton();
        Play(0.6);
        const BaseWindow* opened = _windows->CurrentWindow();
        ASSERT_NE(opened, nullptr);
        // The dereferenced pointer gives typeid the dynamic type, hence the concrete window's name
        // and not BaseWindow.
        EXPECT_EQ(TypeName(typeid(*opened)), window);
        // Two neighbouring cases expect StoreWindow. Without closing in between, the second could
        // pass on the window left by the first.
        _windows->CloseAllWindows();
        Play(0.6);
    }
    // So does the plus beside the hard currency.
    Tap("Riches/Hard/Plus");
    Play(0.6);
    ASSERT_NE(_windows->CurrentWindow(), nullptr);
    EXPECT_EQ(TypeName(typeid(*_windows->CurrentWindow())), "StoreWindow");
}

TEST_F(HudTest, ALockedButtonIsGreyedAndSaysSo) {
    Begin();
    const Image& icon = *Widget("CardsButton/Face/Front/Icon").Get<Image>();
    const Image& padlock = *Widget("CardsButton/Face/Padlock").Get<Image>();
    _flags->Remove(GameFlag::CharactersOpened);
    ApplyRules();
    // A default Color() is the look of an unlocked icon, as the end of the test confirms; for the
    // locked state it is enough that the tint differs.
    EXPECT_NE(icon.GetColor(), Color());
    EXPECT_TRUE(padlock.GetSprite());
    Play(0.5);
    Tap("CardsButton");
    EXPECT_EQ(TextOf("Toast/Plate/Label"), "Keep playing to unlock this");

    _flags->Set(GameFlag::CharactersOpened);
    ApplyRules();
    EXPECT_EQ(icon.GetColor(), Color());
    EXPECT_FALSE(padlock.GetSprite());
}

TEST_F(HudTest, OffersComeAndGoByTheirRules) {
    Begin();
    // IsLetShow is used here because a folded column could also hide the button, and IsShown would
    // then be false for the wrong reason.
    EXPECT_FALSE(IsLetShow("RemoveAdsMainWindowButton"));
    // The button waits for this timeline event, so time has to run before the rules are applied
    // again.
    Resolve<TimelineSystem>().LoadData({{.Type = TimelineSystem::EventType::ShowStarterOffers}});
    Play(1.5);
    ApplyRules();
    EXPECT_TRUE(IsLetShow("RemoveAdsMainWindowButton"));

    for (const auto& [flag, button] : {std::pair(GameFlag::AllAdsRemoved, "RemoveAdsMainWindowButton"),
                                       {GameFlag::GrowthFundAllRewardCollected, "GrowthFundButton"}}) {
        _flags->Set(flag);
        // Checked twice: the flag must hide the button at once, and applying the rules afterwards
        // must not bring it back.
        EXPECT_FALSE(IsLetShow(button));
        ApplyRules();
        EXPECT_FALSE(IsLetShow(button));
    }
}

TEST_F(HudTest, TheTutorialKeepsTheButtonsAsItSetThem) {
    Begin();
    // Opening and closing any window gives the HUD an occasion to restore its elements, which is
    // what the running tutorial has to prevent.
    const auto visitSettings = [this] { RunScript("wait 0.5\ntap SettingsButton\nwait 0.6\ntap Close\nwait 0.6"); };
    _windows->SetGamePlayElementActive(GamePlayElement::StoreButton, false);
    _flags->Set(GameFlag::TutorialRunning);
    visitSettings();
    // CardsButton was not switched off, so it must return after the visit while StoreButton stays
    // hidden.
    EXPECT_TRUE(IsShown("CardsButton"));
    EXPECT_FALSE(IsShown("StoreButton"));
    _flags->Remove(GameFlag::TutorialRunning);
    visitSettings();
    // The same visit without the flag puts the button back, so the tutorial's choice does not
    // outlive the tutorial.
    EXPECT_TRUE(IsShown("StoreButton"));
}

TEST_F(HudTest, FastForwardEndsWithItsButton) {
    Begin();
    // The offer that greets a new player would cover the button.
    _windows->CloseAllWindows();
    const auto speed = [] { return Resolve<FrameClock>().TimeScale(); };
    EXPECT_FALSE(IsShown("SpeedUpButton"));
    _windows->SetGamePlayElementActive(GamePlayElement::SpeedUpButton, true);
    Play(0.5);
    // Taps toggle between 5 and 1. The odd number of taps leaves the game at 5, so hiding the
    // button has a speed to reset.
    for (const float expected : {5.0F, 1.0F, 5.0F}) {
        Tap("SpeedUpButton");
        EXPECT_EQ(speed(), expected);
    }
    _windows->SetGamePlayElementActive(GamePlayElement::SpeedUpButton, false);
    EXPECT_EQ(speed(), 1);
}

TEST_F(HudTest, TheOrdersBarRunsOnceAndWorksAgainAfterAMove) {
    Begin();
    // The reference is taken once and used again after the move, so the bar's node has to survive
    // a change of location.
    const Image& bar = *Widget("CorpseOrdersButton/Face/Front/Progress/Fill").Get<Image>();
    for (int location = 0; location < 2; ++location) {
        // The progress lasts 2 seconds: after 1 the fill is 1/2, and after 2.5 it is over, so the
        // bar is hidden and back at 0.
        _ui->GetProgressBarButton()->StartProgress(_timers->CreateProgress(_owner, GameParamType::CycleDelay, 2));
        Play(1);
        EXPECT_TRUE(bar.GetNode().IsActive());
        EXPECT_NEAR(bar.FillAmount(), 0.5F, 0.02F);
        Play(1.5);
        EXPECT_FALSE(bar.GetNode().IsActive());
        EXPECT_EQ(bar.FillAmount(), 0);
        MoveTo(Village);
    }
}

TEST_F(HudTest, TheOrderTimerWaitsForItsRoom) {
    Set("SkipTutorial", "false");
    Begin();
    GameProgress& timer = _timers->CreateProgress(_owner, GameParamType::CorpseOrderTimer, 66);
    _ui->GetTimerUI(TimerType::Order)->Init(&timer);
    RoomView& parking = *Resolve<RoomsFactory>().GetRoom(RoomType::FuneralVisitorParking);
    // This change counts although nothing is shown, since the parking is still locked. With the
    // next one 2 of 66 are gone, leaving 64, which reads "01m 04s"; the final 64 completes the
    // timer and hides it.
    timer.Change(1);
    EXPECT_FALSE(IsShown("Countdown"));
    parking.Unlock();
    timer.Change(1);
    EXPECT_TRUE(IsShown("Countdown"));
    EXPECT_THAT(TextOf("Countdown/Label"), ::testing::EndsWith("01m 04s"));
    timer.Change(64);
    EXPECT_FALSE(IsShown("Countdown"));
}

TEST_F(HudTest, TheBoostBadgeShowsWhileNoBoostRuns) {
    Begin();
    EXPECT_TRUE(IsShown("VideoBoostButton/Face/Badge"));
    EXPECT_EQ(TextOf("VideoBoostButton/Face/Badge/Count"), "!");
    Resolve<BoostSystem>().RunAdBoost(AdPlacement::VideoBoost);
    // The badge is refreshed by hand after the boost starts. When the boost runs out during the
    // Tick below, the badge returns with no such call.
    _ui->UpdateBadges(BadgeNotificationType::VideoBoost);
    EXPECT_FALSE(IsShown("VideoBoostButton/Face/Badge"));
    Resolve<BoostSystem>().Tick(Hour);
    EXPECT_TRUE(IsShown("VideoBoostButton/Face/Badge"));
}

TEST_F(HudTest, TheMapBadgeCountsLocationsReachedButNotVisited) {
    // The hook must be set before Begin(), because the balance is edited while the game loads. It
    // replaces the map rows entirely, so the count below does not depend on the real balance.
    _editBalance = [](BalanceConfig& balance) {
        balance.MapConfigs.clear();
        for (const auto& [id, corpses] : {std::pair(1, 0), {2, 9}, {3, 10}, {100, 0}}) {
            MapConfig& map = balance.MapConfigs.emplace_back();
            map.Id = id;
            map.Corpse = corpses;
            map.IsEvent = id >= FirstEventLocationId;
        }
    };
    Begin();
    Param(GameParamType::Corpses).SetValue(10);
    _ui->UpdateBadges(BadgeNotificationType::Maps);
    EXPECT_TRUE(IsShown("MapButtons/Face/Badge"));
    // Having enough burials is not sufficient to be counted: each of the four rows asks for 10 or
    // fewer, yet the badge says 1.
    EXPECT_EQ(TextOf("MapButtons/Face/Badge/Count"), "1");
    // While the interface is not yet opened, the badge must hide even though there is still a
    // location to report.
    _flags->Remove(GameFlag::UIOpened);
    _ui->UpdateBadges();
    EXPECT_FALSE(IsShown("MapButtons/Face/Badge"));
}

TEST_F(HudTest, TheOrdersBadgeShowsATickACountOrNothing) {
    Begin();
    // Joins both parts, so a tick and a count shown together would give "tick2" and fail, while an
    // empty string means neither is shown.
    const auto look = [](const OrderCounts& orders) -> std::string {
        Widget("OrdersBadge").Get<BadgeNotification>()->RedrawOrders(orders);
        return (IsShown("OrdersBadge/Done") ? "tick" : "") +
               (IsShown("OrdersBadge/New") ? TextOf("OrdersBadge/New/Count") : "");
    };
    EXPECT_EQ(look({.New = 2}), "2");
    // An order in preparation silences the count of new ones, whereas one in progress or completed
    // turns the badge into a tick.
    EXPECT_EQ(look({.New = 2, .Preparing = 1}), "");
    EXPECT_EQ(look({.New = 2, .InProgress = 1}), "tick");
    EXPECT_EQ(look({.Completed = 1}), "tick");
}

TEST_F(HudTest, TheButtonsStayAboveTheBanner) {
    Begin();
    Play(0.5);
    // Multiplying by the screen scale brings the position into the units of the banner height, so
    // 90 can be added to it directly.
    const auto bottom = [] { return Widget("StoreButton").Position().y * Resolve<Screen>().Scale(); };
    const float before = bottom();
    SafeArea& area = *Widget("Panel").Get<SafeArea>();
    area.SetHeightBanner(90);
    area.ActivateBanner(true);
    // The layout follows the banner on the next step, so the position is read after it.
    Step();
    EXPECT_NEAR(bottom(), before + 90, 0.1F);
    area.ActivateBanner(false);
    Step();
    EXPECT_NEAR(bottom(), before, 0.1F);
}

TEST_F(HudTest, TheSideColumnsKeepThreeButtonsOutAndFoldTheRestWithWhatIsLocked) {
    Begin();
    _windows->CloseAllWindows();
    // Locks two buttons, while the starter offers below add another, so that the columns have
    // something to fold.
    _flags->Remove(GameFlag::LocationsOpened);
    _flags->Remove(GameFlag::DailyQuestOpened);
    Resolve<TimelineSystem>().LoadData({{.Type = TimelineSystem::EventType::ShowStarterOffers}});
    Play(1.5);
    ApplyRules();
    Play(0.1);
    const auto shownButtons = [](std::string_view column) {
        std::vector<const MainWindowButton*> shown;
        for (const MainWindowButton* button : Widget(column).FindAllInChildren<MainWindowButton>()) {
            // Holds() leaves out buttons that sit in the column without being managed by its fold.
            if (button->GetNode().IsActive() && Widget(column).Get<HudFold>()->Holds(button->GetNode())) {
                shown.push_back(button);
            }
        }
        return shown;
    };
    for (const char* column : {"Main/Window/Left", "Main/Window/Right"}) {
        SCOPED_TRACE(column);
        const std::vector<const MainWindowButton*> shown = shownButtons(column);
        EXPECT_EQ(shown.size(), 3);
        EXPECT_TRUE(std::ranges::none_of(shown, &MainWindowButton::IsLocked));
        EXPECT_GE(Widget(column).Get<HudFold>()->Tucked(), 2);
        EXPECT_TRUE(IsShown(std::string(column) + "/More"));
    }
    EXPECT_FALSE(IsShown("LocationsButton"));

    // Unfolded, a locked one is there, greyed, and says so.
    Tap("Left/More");
    Play(0.5);
    EXPECT_TRUE(IsShown("LocationsButton"));
    // The fold button's caption turns to a minus sign while the column is open.
    EXPECT_EQ(TextOf("Left/More/Face/Caption/Label"), "-");
    Tap("LocationsButton");
    Play(0.1);
    EXPECT_EQ(TextOf("Toast/Plate/Label"), "Keep playing to unlock this");
    Tap("Left/More");
    Play(0.1);
    EXPECT_FALSE(IsShown("LocationsButton"));

    // What the tutorial points at is never folded away; once unlocked, the button takes its place among the three.
    Resolve<TutorialArrow>().Show(*Widget("LocationsButton").Get<RectTransform>());
    Play(0.1);
    EXPECT_TRUE(IsShown("LocationsButton"));
    Resolve<TutorialArrow>().Hide();
    _flags->Set(GameFlag::LocationsOpened);
    ApplyRules();
    Play(0.1);
    EXPECT_TRUE(IsShown("LocationsButton"));
    // The column still has three places, so the newly unlocked button takes one and
    // StatisticButton stays folded.
    EXPECT_FALSE(IsShown("StatisticButton"));
}

TEST_F(HudTest, ManyCardsAtOnceStillLeaveTheTaskBarClear) {
    Begin();
    Play(0.5);
    for (AdPlacement placement :
         {AdPlacement::FastCash, AdPlacement::ItemsUpgradeDiscount, AdPlacement::CharacterEventTokens,
          AdPlacement::ReaperEvent, AdPlacement::CharacterEventHard}) {
        Resolve<OffersFactory>().PlayMainWindowOffer(placement, false);
    }
    Play(1);
    // World y grows upwards: max.y is the bar's top edge, and a card clears it when its own min.y
    // is no lower.
    const float taskBarTop = Widget("TaskHud/TaskButton").Get<RectTransform>()->WorldRect().max.y;
    for (const auto& card : Widget("Main/Window/Left/AdOffers").Children()) {
        SCOPED_TRACE(card->Path());
        EXPECT_GE(card->Get<RectTransform>()->WorldRect().min.y, taskBarTop);
    }
}

} // namespace
} // namespace qa

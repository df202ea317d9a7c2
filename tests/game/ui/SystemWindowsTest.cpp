/*
 * Plays the loading screen and the settings, cheats, rating and tooltip windows as a user would,
 * by taps and by letting game time pass, then checks both the shown texts and what the windows
 * leave in services such as Audio and GameBalanceConfigs. Tests that need a restart call Start
 * again, and those that edit the balance begin with BeginWith and make the edit before the window
 * opens. Time has to be played after an opening or a closing, since both are animated.
 */
#include "engine/audio/Audio.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/data/ProjectSettings.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/ui/WindowsTest.h"
#include "game/ui/system/CheatsWindow.h"
#include "game/ui/system/GameSettingsWindow.h"
#include "game/ui/system/RateGameWindow.h"
#include "game/ui/system/TipsWindow.h"
#include "playtest/OnScreen.h"

namespace qa {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class SystemWindowsTest : public WindowsTest {
protected:
    // Closes what is already open first, so that the settings don't have to wait behind another
    // window. The half second gives the opening time to finish before a test taps inside.
    void OpenSettings() {
        _windows->CloseAllWindows();
        _windows->OpenWindow<GameSettingsWindow>();
        Play(0.5);
    }
};

TEST_F(SystemWindowsTest, TheLoadingScreenCoversEachChain) {
    Prepare();
    Play(0.4);
    EXPECT_THAT(ShownTexts(), Contains("Loading..."));
    PlayUntilLoaded();
    EXPECT_EQ(FindShown("UI/Loading"), nullptr);
    // The screen is hidden by now, so FindShown can't reach the label; Part looks nodes up without
    // asking whether they are shown.
    EXPECT_EQ(Part<Text>("Loading/Frame/Bar/Label").GetText(), "100%");
    // Coming back after a time away starts another loading chain, and a single step must be enough
    // for the screen to cover it.
    Away(10);
    Step();
    EXPECT_NE(FindShown("UI/Loading"), nullptr);
}

TEST_F(SystemWindowsTest, SoundAndMusicSwitchesSurviveARestart) {
    Start();
    OpenSettings();
    EXPECT_EQ(FindShown("Developer"), nullptr);
    Tap("Music/Switch");
    EXPECT_TRUE(Resolve<Audio>().IsMusicMuted() && !Resolve<Audio>().AreSoundsMuted());
    Tap("Sound/Switch");
    Tap("Notifications/Switch");

    // The second Start must bring the three switches back from what was saved; nothing is set
    // again in between.
    Start();
    EXPECT_TRUE(Resolve<Audio>().IsMusicMuted() && Resolve<Audio>().AreSoundsMuted());
    OpenSettings();
    // Exactly two, for music and sound: the notifications switch words its off state as Disabled,
    // which the next line checks.
    EXPECT_THAT(ShownTexts(), Contains("Off").Times(2));
    EXPECT_THAT(ShownTexts(), Contains("Disabled"));
    Tap("Music/Switch");
    EXPECT_FALSE(Resolve<Audio>().IsMusicMuted());
    Tap("Privacy");
    Tap("Terms");
    const ProjectSettings& project = Resolve<ProjectSettings>();
    EXPECT_THAT(GetPlatform().GetLinks().Opened(), ElementsAre(project.PrivacyLink, project.TermsLink));
    EXPECT_THAT(project.PrivacyLink, AllOf(StartsWith("file:///"), EndsWith("/pages/privacy.html")));
    EXPECT_THAT(project.TermsLink, AllOf(StartsWith("file:///"), EndsWith("/pages/terms.html")));
}

TEST_F(SystemWindowsTest, EveryThirdPressOfTheHiddenButtonOpensTheCheats) {
    Set("Cheats", "true");
    Start();
    OpenSettings();
    const float hard = Value(GameParamType::Hard);
    for (int press = 1; press <= 6; ++press) {
        Tap("Developer");
        Play(0.5);
        ASSERT_EQ(_windows->GetWindow<CheatsWindow>()->IsOpened(), press % 3 == 0) << press;
        // Closed here so that press 4 finds the cheats shut, as 4 % 3 = 1 demands. Press 6 opens
        // them again and leaves them open.
        if (press == 3) {
            RunScript("tap AddHard\ntap Cheats/Window/Header/Close\nwait 0.5");
        }
    }
    EXPECT_EQ(Value(GameParamType::Hard), hard + 1000);

    // Wipes the 1000 that AddHard gave, so the next Start must show the amount read before the
    // first press.
    Tap("DeleteSave");
    Start();
    EXPECT_EQ(Value(GameParamType::Hard), hard);
}

TEST_F(SystemWindowsTest, TheBalancesVersionShowsAsBundleAndVersion) {
    BeginWith("");
    // The text is split at the double underscore: "stable__1.4" gives "stable" and "1.4". Without
    // a separator the whole text is the bundle and the version stays empty.
    for (const auto& [written, bundle, version] :
         {std::tuple("stable__1.4", "stable", "1.4"), {"stable", "stable", ""}, {"", "", ""}}) {
        Resolve<GameBalanceConfigs>().EditBalance().BalanceVersion = written;
        OpenSettings();
        EXPECT_EQ(Part<Text>("Footer/Bundle").GetText(), bundle) << written;
        EXPECT_EQ(Part<Text>("Footer/BalanceVersion").GetText(), version) << written;
        _windows->CloseAllWindows();
        Play(0.5);
    }
}

TEST_F(SystemWindowsTest, RatingIsAskedForOnlyWhenTheBalanceSaysSo) {
    BeginWith("");
    Resolve<GameBalanceConfigs>().EditBalance().IsNeedShowRateGameWindow = false;
    EXPECT_EQ(_windows->OpenWindow<RateGameWindow>(), nullptr);
    Resolve<GameBalanceConfigs>().EditBalance().IsNeedShowRateGameWindow = true;
    _windows->OpenWindow<RateGameWindow>();
    // Opening alone marks the window as showed; the completed flag has to wait for the tap on
    // Rate.
    EXPECT_TRUE(_flags->Has(GameFlag::RateGameShowed) && !_flags->Has(GameFlag::RateGameCompleted));
    RunScript("wait 0.5\ntap Rate\nwait 0.5");
    // There is no store page to rate the game on: nothing opens, and the request is still answered.
    EXPECT_TRUE(_flags->Has(GameFlag::RateGameCompleted) && !_windows->IsWindowOpened());
    EXPECT_EQ(Resolve<ProjectSettings>().GooglePlayLink, "");
    EXPECT_THAT(GetPlatform().GetLinks().Opened(), IsEmpty());
}

TEST_F(SystemWindowsTest, ATooltipFitsItsTextAndStaysOnTheScreen) {
    Start();
    TipsWindow& tips = *_windows->GetWindow<TipsWindow>();
    const RectTransform& bubble = Part<RectTransform>("Tooltip/Bubble");
    tips.ShowText("One", {1200, 900});
    Play(0.3);
    const Rect small = bubble.WorldRect();
    // The anchor's x is 1200, and the bubble's right edge must come to rest at 1240.
    EXPECT_NEAR(small.max.x, 1240, 0.5);

    // The escaped text holds a backslash and an n rather than a line break, and the tooltip must
    // turn the pair into a second line. The bubble then grows by more than 30 while its lower edge
    // stays put, although the given y went from 900 to 0.
    tips.ShowText("One\\nTwo", Vec2(0));
    Play(0.3);
    EXPECT_NEAR(bubble.WorldRect().min.y, small.min.y, 0.5);
    EXPECT_GT(bubble.Size().y, small.Size().y + 30);
    tips.HideText();
    EXPECT_FALSE(bubble.GetNode().IsActive());
}

} // namespace
} // namespace qa

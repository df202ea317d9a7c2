/*
 * Drives the prompts a player meets when cash or builders run short, and checks when they open,
 * which job they offer and what a restart keeps. The tests ask for a prompt through the fixture,
 * play a second so that it can open, then press its buttons. Time passes only as it is played, so
 * the order of playing, closing and restarting matters.
 */
#include "engine/scene/Node.h"
#include "game/core/timers/GameProgress.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/monetization/shortages/NotEnoughCurrencyWindows.h"
#include "game/monetization/shortages/NotEnoughJobWindows.h"
#include "game/monetization/shortages/Shortages.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/WorldTest.h"

namespace qa {

namespace {

using enum GameParamType;
using RoomType::Farewell;
using RoomType::Hall;

class ShortagesTest : public WorldTest {
protected:
    static RoomConfig& RowOf(const RoomView& room) { return const_cast<RoomConfig&>(room.Config()); }

    template <class T>
    T& Window() const {
        return *Resolve<WindowsSystem>().GetWindow<T>();
    }
    BaseButton& Button(const BaseWindow& window, std::string_view path) const {
        return *window.GetNode().Find("Window/Content/SpeedUp/Buttons/" + std::string(path))->Get<BaseButton>();
    }
};

TEST_F(ShortagesTest, TheCashPromptShowsAtMostOnceInFiveMinutesOfPlay) {
    auto& prompt = Window<NotEnoughCurrencyWindows>();
    std::vector<bool> shown;
    // Counted from the first request, the prompt is asked for at 0, 202 and 305 seconds, as each
    // round plays two more: the second request falls inside the 300 seconds, the third just after
    // them.
    for (const double later : {0.0, 200.0, 101.0}) {
        Play(later);
        PromptForSoft();
        Play(1);
        shown.push_back(prompt.IsOpened());
        prompt.Close();
        Play(1);
    }
    EXPECT_THAT(shown, testing::ElementsAre(true, false, true));

    // The wait is saved: a restart does not end it.
    Quit();
    Begin();
    PromptForSoft();
    Play(1);
    // Looked up anew, since prompt refers to a window of the game that has quit.
    EXPECT_FALSE(Window<NotEnoughCurrencyWindows>().IsOpened());
    EXPECT_GT(SoftPromptCoolDown().LeftValue(), NotEnoughCurrencyWindows::CoolDownSeconds - 10);
}

TEST_F(ShortagesTest, TheBuildersPromptShowsTheSoonestJobThatItCanShow) {
    TestOwner elsewhere;
    // The soonest of the three timers, but its owner is neither a room nor an item, so the prompt
    // has to pass over it and take the 30 seconds of the item.
    _timers->CreateProgress(elsewhere, BuildingTimer, 10);
    GameProgress& longer = _timers->CreateProgress(Room(Hall), BuildingTimer, 90);
    GameProgress& sooner = _timers->CreateProgress(Item(Hall, 2), BuildingTimer, 30);
    Param(Hard).SetValue(1000);
    PromptForWorkers();
    Play(1);
    auto& prompt = Window<NotEnoughWorkersWindows>();
    ASSERT_TRUE(prompt.IsOpened());
    Button(prompt, "PayHard").SimulateClick();
    EXPECT_TRUE(sooner.IsCompleted());
    EXPECT_TRUE(longer.IsActive());
    Play(1);
    EXPECT_TRUE(prompt.IsClosed());
    EXPECT_LT(Value(Hard), 1000);
}

TEST_F(ShortagesTest, WithoutAdsEachJobHasOneFreeSpeedUpAlsoAfterARestart) {
    // Also for the launch after the restart.
    _editBalance = [edit = _editBalance](BalanceConfig& balance) {
        edit(balance);
        for (RoomConfig& room : balance.Rooms) {
            room.TimerLevel1 = room.RoomType == Farewell ? 7200 : room.TimerLevel1;
        }
    };
    RowOf(Room(Farewell)).TimerLevel1 = 7200;
    Param(Soft).SetValue(Money);
    ASSERT_TRUE(Room(Farewell).StartUpgrade());
    _flags->Set(GameFlag::AllAdsRemoved);
    const float left = Room(Farewell).BuildingTimer()->LeftValue();

    PromptForWorkers();
    Play(1);
    auto& prompt = Window<NotEnoughWorkersWindows>();
    Button(prompt, "WatchAd").SimulateClick();
    EXPECT_NEAR(Room(Farewell).BuildingTimer()->LeftValue(),
                left - Resolve<GameBalanceConfigs>().DefaultBalance().ReduceImprovementTime, 2);
    EXPECT_FALSE(Button(prompt, "WatchAd").GetNode().IsActive());

    // A kill gives no chance to save on the way out, so the timer and its used speed-up must reach
    // the save during these seconds.
    Play(4);
    KillAndLoad();
    ASSERT_NE(Room(Farewell).BuildingTimer(), nullptr);
    EXPECT_TRUE(Room(Farewell).BuildingTimer()->IsActive());
    EXPECT_TRUE(Room(Farewell).BuildingTimer()->ShowAdsWithNoAds);
    PromptForWorkers();
    Play(1);
    EXPECT_TRUE(Window<NotEnoughWorkersWindows>().IsOpened());
    EXPECT_FALSE(Button(Window<NotEnoughWorkersWindows>(), "WatchAd").GetNode().IsActive());
}

} // namespace

} // namespace qa

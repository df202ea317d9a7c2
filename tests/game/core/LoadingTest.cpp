/*
 * Follows the game through its loading chains: first load, resume, move to another location and
 * the failures on the way. The tests listen to LoadingSystem or read the recorded events, then
 * compare what was carried over with what started afresh. Saves are checked through their effect,
 * by returning to a location or launching again.
 */
#include "game/core/CoreTest.h"
#include "game/core/loading/AdComponent.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/save/SaveSystem.h"
#include "support/ExpectedErrors.h"

namespace qa {

namespace {

using enum GameParamType;
using testing::Contains;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Not;
using testing::StartsWith;

class LoadingTest : public CoreTest {
protected:
    Inject<LoadingSystem> _loading;
};

TEST_F(LoadingTest, TheGameLoadsOnceAndResumesAfterThat) {
    Prepare();
    std::string chains;
    _loading->OnLoadedGame += {&_owner, [&] { chains += "loaded "; }};
    _loading->OnResumeGame += {&_owner, [&] { chains += "resumed "; }};
    // Leaving while the first load still runs must not add a resume: the one recorded comes from
    // the later absence.
    Away(5);
    PlayUntilLoaded();
    EXPECT_THAT(_analytics, Contains(StartsWith("LevelStart [1, ")));
    EXPECT_THAT(_analytics, Not(Contains(StartsWith("LevelChanged"))));
    EXPECT_THAT(_tasks, Contains("Launch []"));

    std::vector<float> progress;
    _loading->OnUpdateProgress += {&_owner, [&](float value, bool /*intermediate*/) { progress.push_back(value); }};
    Absent(5);
    EXPECT_THAT(progress, ElementsAre(FloatEq(0.66F), 1));
    EXPECT_EQ(chains, "loaded resumed ");
}

TEST_F(LoadingTest, AMoveStartsTheNewLocationAfreshAndKeepsTheOldOne) {
    Begin();
    Param(Soft).SetValue(12345);
    Param(Hard).SetValue(7);
    CardsFactory& cards = Resolve<CardsFactory>();
    cards.AddCard(2, 3);
    // This call is still waiting when the move begins, and fails the test if the move does not
    // drop it.
    InvokeSystem::StartInvoke({&_owner, [] { FAIL() << "a delayed call outlived its level"; }}, 0.1F);
    _loading->LoadNextLevel(Village);
    Away(5); // The resume chain is dropped.
    FinishChain();

    EXPECT_EQ(_system->MapId(), Village.Id);
    // Soft belongs to the location and starts over, while Hard goes along with the player.
    EXPECT_EQ(Value(Soft), Resolve<GameBalanceConfigs>().DefaultBalance().StartSoft);
    EXPECT_EQ(Value(Hard), 7);
    EXPECT_EQ(cards.GetCard(2)->Amount(), 3) << "the cards of main locations come back from their game file";
    EXPECT_THAT(_analytics, testing::IsSupersetOf({"LevelStart [92, Village, 2]", "LevelChanged [1, 92, 92]",
                                                   "LevelFirstVisit [92, Village]"}));
    EXPECT_THAT(_tasks, Contains("LevelFirstVisit [92, Village]"));
    Play(3.1);
    EXPECT_TRUE(GetFiles().Exists("level_main_92"));

    MoveTo(FirstLocation);
    // A lower bound leaves room for income on top of the saved amount.
    EXPECT_GE(Value(Soft), 12345);
    EXPECT_THAT(_analytics, Contains("LevelChanged [92, 1, 92]"));
}

// No node exists for level 77. The first location must come back with its saved 12345 Soft, not
// with the starting amount.
TEST_F(LoadingTest, AMissingLevelFallsBackToTheFirstWithItsOwnSave) {
    Begin();
    Param(Soft).SetValue(12345);
    MoveTo({77, LevelType::Main});
    EXPECT_THAT(_analytics,
                Contains(StartsWith("LogError [LevelSystem, SpawnLevelPrefab, (0001) Level with index 77")));
    EXPECT_EQ(Resolve<SaveSystem>().GetCurrentLocation(), FirstLocation);
    EXPECT_EQ(_system->MapId(), 1);
    EXPECT_GE(Value(Soft), 12345);
}

// Unlike a missing level, one that exists without a LevelView has no fallback: the exception
// leaves MoveTo.
TEST_F(LoadingTest, ALevelThatCannotBeSpawnedStopsTheGame) {
    Begin();
    const ExpectedErrors errors;
    EXPECT_THROW(MoveTo({93, LevelType::Main}), std::runtime_error);
    EXPECT_THAT(errors.Lines(), ElementsAre("Levels/Level 93 has no LevelView on its root"));
}

// The service throws on start and never reports ready, so the time limit alone can end the step.
TEST_F(LoadingTest, AnAdServiceThatNeverStartsIsWaitedForOnlySoLong) {
    struct BrokenAds : AdComponent {
        void StartService() override { throw std::runtime_error("no ads"); }
        bool IsServiceReady() const override { return false; }
    };
    Begin();
    const ExpectedErrors errors;
    BrokenAds step;
    bool ended = false;
    step.OnEnd += {&_owner, [&] { ended = true; }};
    step.Start();
    int frames = 0;
    // The bound of 60 seconds keeps a step that never ends from hanging the test; the upper check
    // below then fails.
    for (; !ended && frames < StepsIn(60); ++frames) {
        InvokeSystem::ForceTick();
    }
    EXPECT_GE(frames, StepsIn(AdComponent::MaxWaitSeconds));
    EXPECT_LT(frames, StepsIn(AdComponent::MaxWaitSeconds + 1));
}

// No time is played between the change and Kill, so the 7 read by the next launch rests on the
// save made on going to the background.
TEST_F(LoadingTest, GoingToTheBackgroundSaves) {
    Begin();
    Param(Hard).SetValue(7);
    GetGame().SetInBackground(true);
    Kill();
    Begin();
    EXPECT_EQ(Value(Hard), 7);
}

} // namespace

} // namespace qa

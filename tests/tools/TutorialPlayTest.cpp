#include <algorithm>
#include <string>

#include "game/core/CoreTest.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "playtest/autoplay/Autoplay.h"
#include "playtest/autoplay/Habits.h"
#include "playtest/autoplay/Player.h"

namespace qa {
namespace {

/// The shipped tutorials, played by somebody who touches only what the arrow or the tip points at.
class TutorialPlayTest : public CoreTest {
protected:
    void SetUp() override { Set("SkipTutorial", "false"); }

    /// Follows the running tutorials until none runs, for that long at most. False if one was still running.
    bool FollowFor(double seconds) {
        Player player(*this);
        const double end = Player::Now() + seconds;
        while (Player::Now() < end) {
            if (!FollowTutorial(player)) {
                return true;
            }
        }
        return false;
    }

    int Burials() const { return static_cast<int>(std::ranges::count_if(_tasks, IsBurial)); }
    static bool IsBurial(const std::string& line) { return line.starts_with("BuryCorpses"); }

    Inject<TutorialSystem> _tutorial;
};

TEST_F(TutorialPlayTest, ANewGameIsLedThroughItsFirstCorpseToABurial) {
    Begin();
    ASSERT_EQ(_tutorial->CurrentTutorialId(), TutorialSystem::FirstTutorialId);
    ASSERT_TRUE(FollowFor(240));
    EXPECT_TRUE(_flags->Has(GameFlag::TutorialFinished) && _flags->Has(GameFlag::OpenTutorialTasks));
    for (const double start = Player::Now(); Burials() == 0 && Player::Now() < start + 120;) {
        Play(1);
    }
    EXPECT_GT(Burials(), 0);
    EXPECT_LT(Player::Now(), 300);
}

// Each tutorial's condition comes before the player has done what it shows, so none is used up unseen: a washroom
// queue before the stall, a full cemetery before the second plot, the managers' box before a manager's first level.
// The idle nudge is left out: it waits for the player to dawdle. The skills are shown on the first visit to the
// event's town.
TEST_F(TutorialPlayTest, ASensiblePlayerMeetsEveryTutorialOfTheFirstHour) {
    _welcomeOffer = _dailyQuests = _dailyRewards = true;
    Begin();
    Autoplay(*this, Hour);
    for (const int id : {1, 2, 3, 4, 6, 15, 100, 101, 102, 103, 107, 109, 110, 111, 116, 118, 1002}) {
        EXPECT_THAT(_analytics, testing::Contains(testing::StartsWith(fmt::format("TutorialStep [{}, ", id)))) << id;
    }
    EXPECT_FALSE(_tutorial->TutorialRunning());
}

/// Where the game is killed in the first tutorial, and the tip from which it goes on: the last one that waited before,
/// which saved the game. Saving is off between its tips, so cash and staff come back as they were at that tip.
struct KilledAt {
    int step;
    int resumedStep;
};

class KilledTutorialTest : public TutorialPlayTest, public testing::WithParamInterface<KilledAt> {};

TEST_P(KilledTutorialTest, AGameKilledInTheFirstTutorialGoesOnFromItsLastTipToTheEnd) {
    Begin();
    Player player(*this);
    float cashAtTip = -1;
    while (_tutorial->TutorialRunning() && Player::Now() < 240) {
        if (_tutorial->CurrentStepIndex() == GetParam().resumedStep) {
            cashAtTip = Value(GameParamType::Soft);
        }
        if (_tutorial->CurrentStepIndex() >= GetParam().step) {
            break;
        }
        FollowTutorial(player);
    }
    ASSERT_GE(_tutorial->CurrentStepIndex(), GetParam().step);
    Kill();
    Begin();
    EXPECT_EQ(_tutorial->CurrentTutorialId(), TutorialSystem::FirstTutorialId);
    EXPECT_EQ(_tutorial->CurrentStepIndex(), GetParam().resumedStep);
    // The grant of the first hire is neither lost nor paid again.
    EXPECT_EQ(Value(GameParamType::Soft), cashAtTip);
    EXPECT_TRUE(FollowFor(240));
    EXPECT_TRUE(_flags->Has(GameFlag::TutorialFinished));
}

// At its first tip, the phone, the hearse, the tip after the embalming, after the grant, and in the room's window.
INSTANTIATE_TEST_SUITE_P(Steps, KilledTutorialTest,
                         testing::Values(KilledAt{0, 0}, KilledAt{2, 0}, KilledAt{6, 3}, KilledAt{8, 8},
                                         KilledAt{15, 12}, KilledAt{17, 12}),
                         [](const auto& info) { return "At" + std::to_string(info.param.step); });

} // namespace
} // namespace qa

#include "game/Game.h"
#include "game/core/CoreTest.h"
#include "game/core/levels/LevelSystem.h"
#include "game/world/LevelView.h"

namespace qa {
namespace {

using enum GameParamType;

class RelocationTest : public CoreTest {
protected:
    void SetUp() override {
        Set("SkipTutorial", "true");
        Begin();
    }

    /// Goes there and lets its people and cars come and go for a while.
    void Visit(int town) {
        MoveTo({town, LevelType::Main});
        ASSERT_EQ(Resolve<LevelSystem>().CurrentLevel()->Id(), town);
        Play(30);
    }
};

TEST_F(RelocationTest, GoingRoundTheTownsAgainAndAgainLeavesNothingBehind) {
    constexpr int Towns[] = {2, 3, 1};
    for (const int town : Towns) {
        Visit(town);
    }
    const GameReport first = GetGame().Describe();
    for (int round = 0; round < 3; ++round) {
        for (const int town : Towns) {
            Visit(town);
        }
    }
    const GameReport last = GetGame().Describe();
    // The people about differ a little from one visit to the next; what the moves themselves leave would add up.
    EXPECT_LE(last.nodes, first.nodes + first.nodes / 50);
    EXPECT_LE(last.timers, first.timers + first.timers / 20);
    EXPECT_LE(last.delayedCalls, first.delayedCalls + 20);
    EXPECT_LE(last.handlers, first.handlers + first.handlers / 50);
}

} // namespace
} // namespace qa

/*
 * Checks how game values and timers are created, looked up, ticked and dropped. Each test
 * registers them under an owner and a parameter type through _params or _timers, then removes
 * them, ticks the timers or moves the town to another level. Handles show when an object is gone,
 * as they then compare equal to null.
 */
#include "game/core/CoreTest.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/timers/PlayTimeSystem.h"
#include "game/progression/improvements/ImprovementItem.h"
#include "game/world/LevelView.h"

namespace qa {

namespace {

using enum GameParamType;

struct Owner : Component, IGameParam, IGameProgress {};

class ValuesAndTimersTest : public CoreTest {
protected:
    void SetUp() override { Begin(); }
};

TEST_F(ValuesAndTimersTest, AValueIsMadeOnceAndTheSavedOneComesFirst) {
    GameParam& unsaved = _params->CreateParam(_owner, Price, 1);
    // The second call finds the owner's existing Price, so the 2 is ignored and the value stays 1.
    EXPECT_EQ(&_params->CreateParam(_owner, Price, 2), &unsaved);
    EXPECT_EQ(unsaved.Value(), 1);

    GameParam& twin = _params->CreateParamOwner(_owner, Price, 3);
    GameParam& saved = _params->CreateParam(_owner, Price, 4, true);
    // The saved value is kept apart: it did not reuse the unsaved one, and this list leaves it
    // out.
    EXPECT_THAT(_params->GetParamOwner(_owner), testing::ElementsAre(&unsaved, &twin));

    // The order is the lookup order. Removing the value just found uncovers the next one, until a
    // missing value reads as 0.
    for (GameParam* expected : {&saved, &unsaved, &twin}) {
        ASSERT_EQ(_params->GetParam(_owner, Price), expected);
        _params->RemoveParam(*expected);
    }
    EXPECT_EQ(_params->GetParamValue(_owner, Price), 0);
}

TEST_F(ValuesAndTimersTest, ValuesGoWithTheirOwners) {
    auto& owner = Resolve<LevelSystem>().CurrentLevel()->GetNode().AddChild("Owner").Add<Owner>();
    const Handle<GameParam> ofLevel = &_params->CreateParam(owner, Price, 1);
    MoveTo(Village);
    EXPECT_EQ(ofLevel, nullptr);

    // Without a move too, as when visitors come and go.
    const Handle<GameParam> ofVisitor = &_params->CreateParam(TestOwner(), MoveSpeed, 1);
    // The first value need not go at once, but it must be gone by the time 200 more have been
    // made.
    for (int i = 0; i < 200; ++i) {
        _params->CreateParam(TestOwner(), MoveSpeed, 1);
    }
    EXPECT_EQ(ofVisitor, nullptr);
}

TEST_F(ValuesAndTimersTest, ALoopDropsItsSurplusAndAOneShotStopsAtItsTarget) {
    int completions = 0;
    GameProgress& loop = _timers->CreateProgress(_owner, CycleDelay, 5, {.looped = true});
    GameProgress& once = _timers->CreateProgress(_owner, Capacity, 5);
    GameProgress& still = _timers->CreateProgress(_owner, Seats, 5, {.updatable = false});
    for (GameProgress* timer : {&loop, &once, &still}) {
        timer->CompletedEvent += {&_owner, [&] { ++completions; }};
    }
    _timers->Tick(6);
    _timers->Tick(2);
    EXPECT_EQ(completions, 2);
    // The tick of 6 passes the target of 5 and the extra 1 is dropped, so the tick of 2 leaves 2
    // rather than 3.
    EXPECT_EQ(loop.ToString(), "2 / 5");
    EXPECT_EQ(once.ToString(), "5 / 5");
    EXPECT_TRUE(once.IsCompleted());
    EXPECT_EQ(still.CurrentValue(), 0);

    // The loop stands at 2, already above the new target of 1, yet lowering the target of a paused
    // timer must not complete it.
    loop.Pause().SetTarget(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(ValuesAndTimersTest, ATimerThatRemovesItselfDoesNotCostTheNextOneItsTick) {
    GameProgress& first = _timers->CreateProgress(_owner, CycleDelay, 1);
    const GameProgress& second = _timers->CreateProgress(_owner, Capacity, 5);
    const Handle<GameProgress> orphan = &_timers->CreateProgress(TestOwner(), Capacity, 5);
    // The removal happens while Tick is still going through the timers; the second one must still
    // receive its full 2.
    first.CompletedEvent += {&_owner, [&] { _timers->RemoveProgress(&first); }};
    _timers->Tick(2);
    EXPECT_EQ(_timers->GetProgress(_owner, CycleDelay), nullptr);
    EXPECT_EQ(second.CurrentValue(), 2);
    EXPECT_EQ(orphan, nullptr);
}

TEST_F(ValuesAndTimersTest, ATimerFromThePoolCarriesNothingOver) {
    for (int i = 0; i < 500; ++i) {
        GameProgress& timer = _timers->CreateProgress(_owner, BuildingTimer, 5);
        ASSERT_FALSE(timer.ShowAdsWithNoAds);
        ASSERT_TRUE(timer.IsActive() && timer.CurrentValue() == 0 && timer.CompletedEvent.IsEmpty());
        // Everything a reused timer could carry over is dirtied before it goes back: the flag, a
        // listener and some progress.
        timer.ShowAdsWithNoAds = true;
        timer.CompletedEvent += {&_owner, [] {}};
        timer.Change(2);
        _timers->RemoveProgress(&timer);
    }
}

TEST_F(ValuesAndTimersTest, AMoveDropsBuildingButNotResearchNorTheMinutesPlayed) {
    const Handle<GameProgress> building = &_timers->CreateProgress(_owner, BuildingTimer, 500);
    const Handle<GameProgress> research = &_timers->CreateProgress(Spawn<ImprovementItem>(), BuildingTimer, 500);
    _timers->CreateProgress(Spawn<Owner>(), BuildingTimer, 500).Pause();
    // Three timers share the type BuildingTimer, yet the count is 1, so the type alone does not
    // make an active builder.
    EXPECT_EQ(_timers->GetActiveBuilderCount(), 1);

    MoveTo(Village);
    EXPECT_EQ(building, nullptr);
    EXPECT_NE(research, nullptr);
    EXPECT_NE(_timers->GetProgressGameSystem(Income), nullptr);
    Play(125);
    // 125 seconds hold 2 whole minutes; the remaining 5 seconds do not show.
    EXPECT_EQ(_params->GetParamValue<PlayTimeSystem>(Timer), 2);
}

} // namespace

} // namespace qa

/*
 * Checks how staff share work places, take breaks, survive a restart, and come and go with limits,
 * cards and building sites. The tests hire into a small yard, let time pass, and read where a
 * worker stands, which kind of behaviour it runs, or how many are listed. The last test hands the
 * same yard to the content check instead of playing it.
 */
#include <array>

#include "check-content/CharacterChecks.h"
#include "check-content/Mistakes.h"
#include "game/characters/StaffYardTest.h"
#include "game/characters/rooms/BaseRoomLogic.h"
#include "game/core/levels/LevelSystem.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/world/points/ClickableTrashView.h"

namespace qa {
namespace {

class StaffTest : public StaffYardTest {
protected:
    CharacterView& Hire(RoomType room, CharacterType type = CharacterType::Default) {
        return _characters->SpawnDefaultCharacter(room, type);
    }

    // Work is recognised by the type of the current behaviour: the cast gives null for any other
    // kind, and also when there is none.
    static bool IsWorking(const CharacterView& worker) {
        return dynamic_cast<BaseRoomLogic*>(worker.CurrentBehaviour()) != nullptr;
    }

    static std::vector<ClickableTrashView*> Trash(Inactive inactive = Inactive::Skip) {
        return At(".").FindAllInChildren<ClickableTrashView>(inactive);
    }
};

TEST_F(StaffTest, EverybodyGetsATurnAtOneWorkPlaceEvenWithoutAPlaceInTheQueue) {
    // Three workers meet one work place and one place in the queue, so the third has neither. It
    // must get its turn all the same.
    const std::array workers = {&Hire(RoomType::Farewell), &Hire(RoomType::Farewell), &Hire(RoomType::Farewell)};
    Play(1);
    EXPECT_TRUE(IsAt(*workers[0], "FarewellWork"));
    EXPECT_TRUE(IsAt(*workers[1], "FarewellQueue"));
    EXPECT_THAT(_characters->GetAngryCharacters(), testing::ElementsAre(workers[1]));

    std::vector<int> turns;
    PlayUntil(
        [&] {
            EXPECT_LE(std::ranges::count_if(workers, [](auto* worker) { return IsWorking(*worker); }), 1);
            for (int i = 0; i < std::ssize(workers); ++i) {
                // The condition runs again after each step, so a turn is noted only when the
                // worker differs from the last one noted.
                if (IsWorking(*workers[i]) && (turns.empty() || turns.back() != i)) {
                    EXPECT_EQ(workers[i]->CurrentEmotion(), CharacterView::EmotionType::Neutral);
                    turns.push_back(i);
                }
            }
            return turns.size() >= 6;
        },
        90);
    EXPECT_THAT(turns, testing::ElementsAre(0, 1, 2, 0, 1, 2));
}

TEST_F(StaffTest, TakesABreakAfterEachCycleOnceServiceRoomsAreOpen) {
    const CharacterView& worker = Hire(RoomType::Farewell);
    // One and a half cycles without the flag: the worker has finished a cycle and still takes no
    // break.
    Play(Cycle * 1.5);
    EXPECT_TRUE(IsAt(worker, "FarewellWork"));

    _flags->Set(GameFlag::ServiceRoomsOpened);
    PlayUntil([&] { return IsAt(worker, "FoodServiceWork"); });
    // Timed from the arrival at the break, which therefore lasts one cycle.
    EXPECT_NEAR(PlayUntil([&] { return worker.IsMoving(); }), Cycle, 0.2);
    PlayUntil([&] { return IsAt(worker, "FarewellWork"); });
}

TEST_F(StaffTest, RestoresExactlyTheHiredStaffOfTheCemetery) {
    Hire(RoomType::Cemetery);
    Hire(RoomType::Cemetery);
    Hire(RoomType::Cemetery, CharacterType::Gardener);
    Hire(RoomType::Farewell);
    // Quitting and beginning again restores the two diggers and the gardener, but not the one
    // hired for Farewell.
    Quit();
    Begin();
    EXPECT_EQ(_characters->GetCharactersCount(RoomType::Cemetery, CharacterType::Default), 2);
    EXPECT_EQ(_characters->GetCharactersCount(RoomType::Cemetery, CharacterType::Gardener), 1);
    EXPECT_EQ(_characters->GetCharactersCount(RoomType::Farewell, CharacterType::Default), 0);
}

TEST_F(StaffTest, ResearchersFollowTheirLimitAndAManagerComesOnce) {
    Param(GameParamType::MaxResearchers).SetValue(1);
    // A limit of 2.5 gives three researchers in all. The one from the first limit is counted in;
    // adding three to it would give four.
    Param(GameParamType::MaxResearchers).SetValue(2.5F);
    EXPECT_EQ(_characters->GetCharactersByRoom(RoomType::Research).size(), 3);

    CardConfig card;
    card.RoomType = RoomType::Farewell;
    _characters->SpawnCardCharacter(card);
    _characters->SpawnCardCharacter(card);
    // Three researchers and one manager: the second spawn with the same card adds nobody.
    EXPECT_EQ(_characters->Characters().size(), 4);
    EXPECT_TRUE(_characters->GetCharacter(card)->Touch());
}

TEST_F(StaffTest, BuildersWorkOnEverySiteAndGoWithIt) {
    // Enough sites to use each pooled one several times.
    for (int i = 0; i < 16; ++i) {
        // Every fourth site is an upgrade of the room, where builders go to its wall; the other
        // twelve must send them elsewhere.
        const bool isUpgrade = i % 4 == 0;
        GameProgress& timer = _timers->CreateProgress(_owner, GameParamType::BuildingTimer, 1000);
        _characters->SpawnBuilders(timer, At("Farewell").Position(), {2, 1, 2},
                                   isUpgrade ? RoomType::Farewell : RoomType::None);
        ASSERT_EQ(_characters->Characters().size(), 2);
        const CharacterView& builder = *_characters->Characters().front();
        // The target point is null until the builder has been given a place, so this has to be
        // tested before its position means anything.
        PlayUntil([&] { return builder.TargetPoint != nullptr && !builder.IsMoving(); }, 6);
        EXPECT_EQ(IsAt(builder, "FarewellWall"), isUpgrade);

        // Completing the timer sends the builders away, so `builder` must not be used after this.
        timer.ForceCompleteProgress();
        _timers->RemoveProgress(&timer);
        EXPECT_TRUE(_characters->Characters().empty());
    }
}

TEST_F(StaffTest, TheCleanerClearsThreePilesARoundAndATappedOneCounts) {
    // Inactive piles are included here, so that all of them can be switched on; the later counts
    // see only active ones.
    for (ClickableTrashView* trash : Trash(Inactive::Include)) {
        trash->GetNode().SetActive(true);
    }
    const CharacterView& cleaner = Hire(RoomType::Cleaner);
    const Node& cart = At("Cart");
    const Node& mop = At("Mop");
    const auto isSweeping = [&] {
        return !cleaner.IsMoving() && cleaner.TargetPoint->Type() == MapPoints::Type::RoomCycle;
    };
    PlayUntil(isSweeping);
    ASSERT_TRUE(mop.IsWithin(cleaner.GetNode()));
    EXPECT_FALSE(cart.IsWithin(cleaner.GetNode()));
    Play(Cycle / 2);
    // Tapped halfway through the sweeping, so this pile goes without a full cycle of work.
    cleaner.TargetPoint->GetNode().FindInParents<ClickableTrashView>()->Touch();

    PlayUntil(isSweeping);
    // The counts follow from four piles: the tap leaves three, and this sweep, a full cycle long,
    // leaves two.
    EXPECT_NEAR(PlayUntil([] { return Trash().size() == 2; }), Cycle, 0.2);
    PlayUntil([&] { return cleaner.TargetPoint->Type() == MapPoints::Type::WorkPlace; });
    // One more sweep makes three with the tapped pile, and the cleaner returns to the work place
    // with one pile left for the next round.
    EXPECT_EQ(Trash().size(), 1);
    PlayUntil([] { return Trash().empty(); });
    PlayUntil([&] { return cleaner.TargetPoint->Type() == MapPoints::Type::IdleWalk; });
    // When nothing is left to clear, the cart is back at its stand with the mop on it, though the
    // mop was carried without the cart while sweeping.
    EXPECT_EQ(cart.Parent(), &At("Stand"));
    EXPECT_TRUE(mop.IsWithin(cart));
}

TEST_F(StaffTest, TheContentCheckFindsARoomWhoseStaffHaveNowhereToGo) {
    Mistakes mistakes;
    CheckStaffPoints(*Resolve<LevelSystem>().CurrentLevel(), mistakes);
    // Exactly one mistake is expected, so a complaint about any other room of the yard fails the
    // test too.
    EXPECT_THAT(mistakes.Lines(),
                testing::ElementsAre(testing::HasSubstr("Research: its staff need a point of kind IdleWalk")));
}

} // namespace
} // namespace qa

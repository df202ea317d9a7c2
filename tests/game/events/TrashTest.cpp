/*
 * Tests the litter that the player taps or a cleaner takes away: what it pays, which spots it may
 * lie on, and when it appears. The fixture opens the feature by its flag and sets a known income,
 * from which the expected sums follow. One pile is used over and over: Spawn puts it on a spot and
 * takes that spot, and Touch or Clean pays, hides the pile and frees the spot.
 */
#include <algorithm>

#include "game/core/CoreTest.h"
#include "game/core/levels/LevelSystem.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/world/LevelView.h"
#include "game/world/points/ClickableTrashView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {
namespace {

/// Location 1 just after the tutorial, where only some of the rooms stand.
class TrashTest : public CoreTest {
protected:
    TrashTest() {
        Set("SkipTutorial", "true");
        _editBalance = [](BalanceConfig& balance) {
            balance.ClickableTrashReward = 10;
            balance.ClickableTrashPeriod = 50;
        };
    }

    void SetUp() override {
        Begin();
        _flags->Set(GameFlag::ClickableTrashOpened);
        // 10 s of it make 40.6.
        _system->SetIncome(121.8F);
    }

    static Node& Level() { return Resolve<LevelSystem>().CurrentLevel()->GetNode(); }
    // The pile's node is inactive while no litter lies about, so the search has to include
    // inactive nodes.
    static ClickableTrashView& Pile() { return *Level().FindInChildren<ClickableTrashView>(Inactive::Include); }

    /// The spots in rooms that stand, or that do not.
    static std::vector<PointView*> Spots(bool built) {
        std::vector<PointView*> spots;
        for (PointView* point : Level().FindAllInChildren<PointView>(Inactive::Include)) {
            if (point->Type() != MapPoints::Type::TrashSpawn || point->RoomType() == RoomType::None) {
                continue;
            }
            const RoomView* room = Resolve<RoomsFactory>().GetRoom(point->RoomType());
            // A room that is missing and a room at level 0 both count as not built.
            if ((room != nullptr && room->Level() > 0) == built) {
                spots.push_back(point);
            }
        }
        return spots;
    }

    // Counts over the whole test so far, so the expected numbers add up from one pile to the next.
    int CollectedTrash() const { return static_cast<int>(std::ranges::count(_tasks, "CollectTrash []")); }
};

// The income makes 40.6 in the 10 s that a pile is worth. The tap pays 40, so the fraction is
// dropped and not rounded up. The cleaner brings half, 20, which makes 60 in all.
TEST_F(TrashTest, ATapPaysTheIncomeOfTheSecondsAndACleanerHalfOfThem) {
    ClickableTrashView& pile = Pile();
    const std::vector<PointView*> spots = Spots(true);
    ASSERT_FALSE(spots.empty());

    pile.Spawn(spots);
    ASSERT_TRUE(pile.GetNode().IsActive());
    PointView* spot = pile.Spot();
    EXPECT_FALSE(spot->IsAvailable());
    EXPECT_EQ(pile.GetNode().Position(), spot->GetNode().Position());

    const float soft = Value(GameParamType::Soft);
    EXPECT_TRUE(pile.Touch());
    EXPECT_EQ(Value(GameParamType::Soft), soft + 40);
    EXPECT_FALSE(pile.GetNode().IsActive());
    EXPECT_TRUE(spot->IsAvailable());
    EXPECT_EQ(CollectedTrash(), 1);

    pile.Spawn(spots);
    pile.Clean(false);
    EXPECT_EQ(Value(GameParamType::Soft), soft + 60);
    EXPECT_EQ(CollectedTrash(), 2);
    // A second cleaner who reaches the same pile finds nothing.
    pile.Clean(false);
    EXPECT_EQ(Value(GameParamType::Soft), soft + 60);
    EXPECT_EQ(CollectedTrash(), 2);
}

TEST_F(TrashTest, ASpotOfARoomThatIsNotBuiltIsLeftFreeForLater) {
    // One that lies outside the room's furniture, and so is there before the room is.
    PointView* spot = Spots(false).at(0);
    // Moved out of its room, the spot is available although the room does not stand, so only the
    // check of the room itself can turn the pile away.
    spot->GetNode().SetParent(&Level());
    ASSERT_TRUE(spot->IsAvailable());
    Pile().Spawn({&spot, 1});
    EXPECT_FALSE(Pile().GetNode().IsActive());
    // A refused spot must not stay marked as taken, or no pile could use it once the room is
    // built.
    EXPECT_TRUE(spot->IsAvailable());
}

TEST_F(TrashTest, NoPileComesDuringTheTutorialOrBeforeTrashIsOpened) {
    // The two bars are tried one at a time: first a running tutorial with litter opened, then
    // litter not opened with no tutorial running.
    _flags->Set(GameFlag::TutorialRunning);
    Pile().Spawn(Spots(true));
    EXPECT_FALSE(Pile().GetNode().IsActive());
    _flags->Remove(GameFlag::TutorialRunning);
    _flags->Remove(GameFlag::ClickableTrashOpened);
    Pile().Spawn(Spots(true));
    EXPECT_FALSE(Pile().GetNode().IsActive());
}

TEST_F(TrashTest, PilesComeByThemselvesAndTheCleanersFindThem) {
    Inject<LevelEventsFactory> events;
    EXPECT_EQ(events->GetClickableTrash(), nullptr);
    // One second past the period of 50 set in the fixture.
    Play(51);
    ClickableTrashView* found = events->GetClickableTrash();
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->GetNode().IsActive());
    EXPECT_NE(found->Spot()->RoomType(), RoomType::None);
}

TEST_F(TrashTest, AGameSavedPastTheOpeningWithoutLitterHasItFromItsNextStart) {
    _flags->Remove(GameFlag::ClickableTrashOpened);
    // This flag marks a game that is past the opening; without it the next start would have no
    // reason to open the litter.
    ASSERT_TRUE(_flags->Has(GameFlag::ServiceRoomsOpened));
    Play(4);
    // Quit and not killed, so that the next start reads a save in which the litter flag is
    // missing.
    Quit();
    Begin();
    EXPECT_TRUE(_flags->Has(GameFlag::ClickableTrashOpened));
}

} // namespace
} // namespace qa

/*
 * Plays rooms, their items and a point through the running game, mostly in the small yard of
 * WorldTest. The usual path is to pay with StartUpgrade, let game time pass with Play, then apply
 * the finished work with Upgrade. Many tests call KillAndLoad in the middle, so what they check
 * afterwards must have been saved before the kill. Money, builders, announced tasks and what the
 * nodes show are all read back from the game.
 */
#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "game/characters/CharactersFactory.h"
#include "game/data/GameResources.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/shortages/NotEnoughJobWindows.h"
#include "game/save/LevelRecords.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/WorldTest.h"
#include "game/world/points/PointView.h"

namespace qa {
namespace {

using enum RoomType;
using testing::Contains;
using testing::ElementsAre;

class RoomsTest : public WorldTest {
protected:
    // A builder stands at each site, so their number is the number of sites.
    static std::size_t Sites() { return Resolve<CharactersFactory>().Builders().size(); }
    static const MeshRenderer& Looks(const RoomItemView& item) {
        return *item.GetNode().Find("Visual")->Get<MeshRenderer>();
    }
    // Brings the items of room level 1 to their cap of 10. Item 1 starts at 9 and takes one of the
    // ten levels asked for, items 2 and 3 take all ten; item 4 belongs to room level 2 and is left
    // out.
    void CapHallItems() {
        for (const int id : {1, 2, 3}) {
            Item(Hall, id).Upgrade(true, false, 10);
        }
    }
};

TEST_F(RoomsTest, ARoomIsPaidForBuiltAcrossACrashAndEarnsOnceApplied) {
    EXPECT_EQ(TabletText(Room(Farewell)), "500");
    ASSERT_TRUE(Room(Farewell).StartUpgrade());
    KillAndLoad();
    EXPECT_EQ(Value(GameParamType::Soft), Money - 500);
    EXPECT_EQ(Value(GameParamType::Workers), 1);
    EXPECT_EQ(Sites(), 1);

    // Looked up after the reload, so that it is the room of the loaded game.
    RoomView& room = Room(Farewell);
    EXPECT_TRUE(Shows(room, "Scaffolding"));
    room.Upgrade();
    EXPECT_EQ(room.Level(), 0) << "the builders are still at work";
    // AddRoom gives each level a building time of 20 seconds.
    Play(20);
    EXPECT_EQ(TabletText(room), "COMPLETE");
    EXPECT_EQ(Sites(), 0);
    EXPECT_EQ(Value(GameParamType::Workers), 0);
    EXPECT_FALSE(room.StartUpgrade()) << "it is paid for already";
    // A finished building earns nothing until Upgrade applies it.
    EXPECT_EQ(_system->Income(), 0);

    float income = 0;
    _system->OnIncomeChanged += {&_owner, [&](float value) { income = value; }};
    room.Upgrade();
    EXPECT_GT(income, 0);
    EXPECT_THAT(_tasks, Contains("BuyRoom [7]"));
    EXPECT_THAT(_analytics, Contains("OpenRoom [94, Yard, 7, room Farewell]"));
    EXPECT_FALSE(Shows(room, "Rubble"));
    // The item starts at level 1 and so comes with the room, but its looks are only checked after
    // a short wait.
    Play(0.8);
    EXPECT_TRUE(Shows(Item(Farewell, 1), "Visual"));
}

TEST_F(RoomsTest, BuildingGoesOnWhileAwayAndAppliesItselfDuringTheTutorial) {
    Room(Farewell).StartUpgrade();
    // Without this flag the tutorial counts as running, and the room reaches level 1 with no call
    // to Upgrade. The 60 seconds away cover the 20 of the building.
    _flags->Remove(GameFlag::TutorialFinished);
    Absent(60);
    Play(1);
    EXPECT_EQ(Room(Farewell).Level(), 1);
}

TEST_F(RoomsTest, NothingIsSpentWithoutABuilderOrTheMoney) {
    // The yard has one builder, and this plot takes him, so the room below is refused for want of
    // a builder although there is money enough.
    ASSERT_NE(Item(Cemetery, 3).StartBuilding(), nullptr);
    EXPECT_FALSE(Room(Farewell).StartUpgrade());
    Play(1);
    EXPECT_TRUE(Resolve<WindowsSystem>().GetWindow<NotEnoughWorkersWindows>()->IsOpened())
        << "the builders prompt offers to speed up the job under way";
    // With a second builder free, the refusal can only come from the plot's own building. The
    // balance then shows one payment of 100: neither the room nor the second try cost anything.
    Param(GameParamType::MaxWorkers).SetValue(2);
    EXPECT_EQ(Item(Cemetery, 3).StartBuilding(), nullptr) << "it is being built already";
    EXPECT_EQ(Value(GameParamType::Soft), Money - 100);

    // One short of the item's price of 100, and far below the room's 500.
    Param(GameParamType::Soft).SetValue(99);
    EXPECT_FALSE(Room(Farewell).StartUpgrade());
    Item(Hall, 2).Upgrade(false, false, 1);
    EXPECT_EQ(Item(Hall, 2).Level(), 0);
    EXPECT_EQ(Value(GameParamType::Soft), 99);
}

TEST_F(RoomsTest, AGravePlotSurvivesACrashAtEitherEndOfItsBuilding) {
    Item(Cemetery, 3).StartBuilding();
    // The first crash comes while the timer runs, the second when it has run out but the level may
    // not be applied yet.
    KillAndLoad();
    GameProgress* timer = Item(Cemetery, 3).BuildingTimer();
    ASSERT_NE(timer, nullptr);
    // Adding all that is left finishes the timer at once.
    timer->Change(timer->LeftValue());
    EXPECT_THAT(_tasks, Contains("BuyGravePlaces []"));
    KillAndLoad();
    // Gives the loaded game time to apply the building that had already ended.
    Play(1);
    EXPECT_EQ(Item(Cemetery, 3).Level(), 1);
    EXPECT_EQ(_rooms->GetIncome(), 0) << "the cemetery pays by the burial";
}

TEST_F(RoomsTest, AnItemStopsAtItsCapForThePriceOfOneLevel) {
    RoomItemView& item = Item(Hall, 1);
    const float price = item.Price();
    // The item goes from 9 to 10 and stops, so one level of the three is charged. The second call
    // finds it at the cap and must neither charge nor count as an upgrade.
    item.Upgrade(false, false, 3);
    item.Upgrade(false, false, 1);
    EXPECT_EQ(item.Level(), 10);
    EXPECT_EQ(Value(GameParamType::Soft), Money - price);
    EXPECT_THAT(_tasks, testing::IsSupersetOf({"UpgradeRoomItem [1, 1]", "ReachItemLevel [1, 1, 10]"}));
    EXPECT_EQ(std::ranges::count(_tasks, "UpgradeCountRoomItem []"), 1);
    KillAndLoad();
    EXPECT_EQ(Item(Hall, 1).Level(), 10);
}

TEST_F(RoomsTest, ARoomGoesUpOnlyWhenEveryItemOfItsLevelIsAtItsCap) {
    RoomView& hall = Room(Hall);
    // Item 1 is now at its cap, but items 2 and 3 are still at 0 and hold the room back. Item 4
    // needs room level 2 and does not count yet.
    Item(Hall, 1).Upgrade(true, false, 1);
    EXPECT_FALSE(hall.CanUpgrade());
    EXPECT_THAT(_tasks, testing::Not(Contains("UnlockUpgradingRoom [Hall]")));
    CapHallItems();
    EXPECT_TRUE(hall.CanUpgrade());
    EXPECT_THAT(_tasks, Contains("UnlockUpgradingRoom [Hall]"));
    EXPECT_EQ(_rooms->GetParamCurrentValue(Hall, GameParamType::CycleDelay), RoomsFactory::MinCycleDelay);

    // Kept as a value, to compare with after the item has changed its mesh.
    const Mesh before = Looks(Item(Hall, 1)).GetMesh();
    ASSERT_TRUE(hall.StartUpgrade());
    // One second more than the building takes.
    Play(21);
    hall.Upgrade();
    // At room level 2 item 4 counts as well, and it is still at 0.
    EXPECT_FALSE(hall.CanUpgrade());
    Play(0.6);
    EXPECT_EQ(Looks(Item(Hall, 1)).GetMesh(), before) << "the looks change behind the puff";
    // The mesh changes between 0.6 and 0.8 seconds after the upgrade, and the message follows
    // between 0.8 and 1.3.
    Play(0.2);
    EXPECT_NE(Looks(Item(Hall, 1)).GetMesh(), before);
    EXPECT_TRUE(Shows(Item(Hall, 4), "Plus"));
    const std::string unlocked = PrettyPrint::ToLocalized("ITEMS_UNLOCKED");
    EXPECT_THAT(RunScript("dump"), testing::Not(testing::HasSubstr(unlocked)));
    Play(0.5);
    EXPECT_THAT(RunScript("dump"), testing::HasSubstr(unlocked)) << "half a second after the puff";

    ASSERT_TRUE(hall.StartUpgrade());
    Play(21);
    hall.Upgrade();
    EXPECT_EQ(hall.Level(), 3);
    // Level 3 is the last one, so there is nothing left to start.
    EXPECT_FALSE(hall.StartUpgrade());
}

TEST_F(RoomsTest, OnlyTheNextItemOfANameIsOfferedAndASelectedOneIsPreviewed) {
    // Looks the items up on each call, so it also serves after the reload. Items 2 and 3 share a
    // name, and item 3 must wait until item 2 is bought.
    const auto offered = [this] {
        return std::vector{Shows(Item(Hall, 2), "Plus"), Shows(Item(Hall, 3), "Plus"), Shows(Item(Hall, 3), "Touch")};
    };
    EXPECT_THAT(offered(), ElementsAre(true, false, false));

    RoomItemView& item = Item(Hall, 2);
    item.ShowsItem(true);
    EXPECT_TRUE(Shows(item, "Visual"));
    EXPECT_EQ(Looks(item).GetMaterial(), Resolve<GameResources>().SelectedItemMaterial());
    item.ShowsItem(false);
    EXPECT_FALSE(Shows(item, "Visual"));

    item.Upgrade(false, false, 1);
    EXPECT_THAT(offered(), ElementsAre(false, true, true));
    // The preview's material must be gone once the item is bought, or it would go on looking
    // merely selected.
    EXPECT_EQ(Looks(item).GetMaterial(), std::nullopt);
    KillAndLoad();
    EXPECT_THAT(offered(), ElementsAre(false, true, true));
}

TEST_F(RoomsTest, SavedLevelsAreBroughtIntoRange) {
    // Rooms are held to 0 to 3 and items to 0 to 10, so 7 becomes 3 and 99 becomes 10. A room
    // brought to its last level also drops the saved timer, as there is no further level to build.
    Room(Hall).SetRoomParams({.Level = 7, .BuildingTimerValue = 5});
    Room(Farewell).SetRoomParams({.Level = -2});
    Item(Hall, 1).SetRoomParams(99, 0, false);
    Item(Hall, 2).SetRoomParams(-1, 0, false);
    EXPECT_THAT((std::vector{Room(Hall).Level(), Room(Farewell).Level(), Item(Hall, 1).Level(), Item(Hall, 2).Level()}),
                ElementsAre(3, 0, 10, 0));
    EXPECT_FALSE(Room(Hall).IsUpgrading());
}

TEST_F(RoomsTest, AMoveLeavesNothingOfTheOldLocationBehind) {
    Room(Hall).StartUpgrade();
    MoveTo(Village);
    EXPECT_EQ(Sites(), 0);
    EXPECT_TRUE(_rooms->GetRoomItems().empty());
    // The unfinished building belongs to the yard's own state and takes up again on return.
    MoveTo(Yard);
    EXPECT_TRUE(Room(Hall).IsUpgrading());
    EXPECT_EQ(Sites(), 1);
}

TEST_F(RoomsTest, APointAnnouncesOnlyRealChangesOfItsAvailability) {
    auto& point = Spawn<PointView>();
    std::string heard;
    point.OnAvailable += {&_owner, [&] { heard += '+'; }};
    point.OnUnavailable += {&_owner, [&] { heard += '-'; }};
    // The point starts out available, so the first true is silent. Then false gives a minus, the
    // repeated false nothing, true a plus and the last false a minus.
    for (const bool available : {true, false, false, true, false}) {
        point.SetAvailable(available);
    }
    // On an inactive node the change to available is not announced.
    point.GetNode().SetActive(false);
    point.SetAvailable(true);
    EXPECT_EQ(heard, "-+-");
}

} // namespace
} // namespace qa

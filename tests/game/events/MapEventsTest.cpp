/*
 * Tests how places on the map come to need a hearse: incidents at the spots, and a point that is
 * built, fills with corpses and queues for a car. The tests act on LevelEventsFactory directly and
 * take the hearse's part themselves, drawing a point from the queue and freeing it afterwards.
 * They run on the heath of TownTest, whose prices and periods give the numbers expected here.
 */
#include "check-content/Mistakes.h"
#include "check-content/TrafficChecks.h"
#include "game/core/levels/LevelSystem.h"
#include "game/events/TownTest.h"
#include "game/events/map/CorpsePointView.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {
namespace {

using testing::HasSubstr;

class MapEventsTest : public TownTest {
protected:
    void SetUp() override {
        Begin();
        MoveTo(Heath);
    }

    static MapEventPointView& Point(std::string_view name) { return *At(name).Get<MapEventPointView>(); }
    static MapEventPointView& Hospital() { return Point("Hospital"); }
};

TEST_F(MapEventsTest, TheTutorialHasOnlyForcedIncidentsAtTheFirstSpot) {
    _flags->Remove(GameFlag::TutorialFinished);
    EXPECT_EQ(_events->InitIncident(false), nullptr);
    EXPECT_FALSE(At("Spot0").IsActive());

    EXPECT_EQ(_events->InitIncident(true), &Point("Spot0"));
    EXPECT_EQ(_events->InitIncident(true), nullptr);
    EXPECT_NEAR(PlayUntil([&] { return !_events->EventsQueue().empty(); }), 3, 0.05);
}

TEST_F(MapEventsTest, IncidentsStopWhileTooManyWait) {
    _flags->Remove(GameFlag::TutorialFinished);
    // Spot0, the spot a forced incident would take, stays free, so the refusal comes from the
    // number waiting and not from a taken spot.
    _events->AddEventToQueue(Point("Spot1"));
    _events->AddEventToQueue(Point("Spot2"));
    EXPECT_EQ(_events->InitIncident(true), nullptr);

    // In the first location, the hearse raises the limit by one.
    MoveTo(FirstLocation);
    _events->AddEventToQueue(Point("Incident2"));
    _events->AddEventToQueue(Point("Incident3"));
    EXPECT_NE(_events->InitIncident(true), nullptr);
}

TEST_F(MapEventsTest, APointIsBuiltForNothingOnceEnoughAreBuried) {
    // The price on the heath is 50. The balance also has a row for point 7 in region 1 at a price
    // of 1; if that row were picked, 49 would already be enough.
    Param(GameParamType::Corpses).SetValue(49);
    EXPECT_EQ(_events->GetAvailablePoints(), 0);
    Param(GameParamType::Corpses).SetValue(50);
    EXPECT_EQ(_events->GetAvailablePoints(), 1);

    int bought = 0;
    _events->OnCorpsePointBought += {&_owner, [&] { ++bought; }};
    Hospital().Unlock();
    EXPECT_EQ(Value(GameParamType::Workers), 1);
    EXPECT_TRUE(At("Site").IsActive() && At("Ruin").IsActive() && !At("Open").IsActive());

    EXPECT_NEAR(PlayUntil([] { return Hospital().IsBought(); }, 101), 100, 0.1);
    EXPECT_TRUE(!At("Site").IsActive() && !At("Ruin").IsActive() && At("Open").IsActive());
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Value(GameParamType::Workers), 0);
    // The price is a threshold and is not spent: the 50 corpses are still counted after the
    // building.
    EXPECT_EQ(Value(GameParamType::Corpses), 50);
}

TEST_F(MapEventsTest, BuildingGoesOnAfterARestartAndInTheTimeAway) {
    Hospital().Unlock();
    Play(30.2);
    Begin();
    ASSERT_TRUE(Hospital().Timer()->IsActive());
    EXPECT_NEAR(Hospital().Timer()->CurrentValue(), 30, 2);

    // 30 s before the restart and 75 s away make 105, over the 100 s of building. The 75 alone
    // would not do, so this also proves that the first 30 were kept.
    Absent(75);
    EXPECT_TRUE(Hospital().IsBought());
}

TEST_F(MapEventsTest, AFullPointWaitsForAHearse) {
    Hospital().Buy();
    // One corpse every 10 s: they come at 10 and 20, and the cap of 2 is reached. The point stands
    // in the queue once, not once for each corpse.
    Play(25);
    EXPECT_EQ(_events->GetCorpsesCount(), 2);
    EXPECT_EQ(_events->EventsQueue().size(), 1);
    EXPECT_TRUE(Hospital().CycleDelay()->IsActive());
    Play(10);
    EXPECT_EQ(_events->GetCorpsesCount(), 2);
    EXPECT_TRUE(Hospital().CycleDelay()->IsPaused());

    ASSERT_EQ(_events->GetEventFromQueue(), &Hospital());
    EXPECT_EQ(_events->GetCorpsesCount(), 1);
    Hospital().OnCarArrived(_vehicles->SpawnVehicle());
    // Long enough for one more cycle, so a corpse is waiting again and only the hearse still at
    // the point holds it back.
    Play(10.1);
    EXPECT_EQ(_events->GetEventFromQueue(), nullptr) << "the first hearse has not left";
    _events->OnFreeEventPoint(Hospital());
    EXPECT_EQ(_events->GetEventFromQueue(), &Hospital());
}

TEST_F(MapEventsTest, AnUnknownRecordDoesNotCostTheLaterPoints) {
    // The unknown 99 comes first, so a loader that stopped at it would leave the hospital
    // unbought. The 5 for point 7 is over its cap, and the count comes out at 2.
    _events->LoadFromData({{99, true, 0, 0}, {7, true, 5, 0}});
    Resolve<MapPointsFactory>().OnNeedChangeData();
    EXPECT_TRUE(Hospital().IsBought());
    EXPECT_EQ(_events->GetCorpsesCount(), 2);
    EXPECT_EQ(_events->GetData().at(0).CorpsesQueue, 1);
}

TEST_F(MapEventsTest, ALevelWithoutStreetsIsRefused) {
    Mistakes mistakes;
    CheckTraffic(*Resolve<LevelSystem>().CurrentLevel(), mistakes);
    // ElementsAre wants exactly these four lines in this order, so a further complaint about the
    // heath fails the test as well.
    EXPECT_THAT(mistakes.Lines(), testing::ElementsAre(HasSubstr("2 of kind CarSpawn"), HasSubstr("BusSpawn"),
                                                       HasSubstr("BusStop"), HasSubstr("BusEnd")));
}

} // namespace
} // namespace qa

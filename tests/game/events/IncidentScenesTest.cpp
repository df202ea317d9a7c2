/*
 * Plays the scenes at five town places from end to end: a place is bought, a corpse comes to lie
 * there, a car arrives, and the test counts the corpses that end up under the car's node. The
 * fixture extends the balance edit of its base with a level of its own and moves there. The tests
 * stand in for the dispatcher: they put a car at the kerb, announce it with OnCarArrived, and wait
 * for _visitsEnded, which rises when the place reports the end of its animation.
 */
#include "engine/content/ContentLibrary.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/timers/GameProgress.h"
#include "game/events/TownTest.h"
#include "game/events/map/AnimatedPointViews.h"
#include "game/world/corpses/CorpseView.h"

namespace qa {
namespace {

// The strip to move on is 60 long about x = 0, so it reaches past the outermost places at -20 and
// 20, and it lies in front of their row, at z = 6 against 12. No background cars or characters are
// asked for, so no passing traffic meets the cars of the tests.
constexpr std::string_view Meadow = R"xml(<content>
  <node id="Levels/Level 96">
    <LevelView location="96" levelName="Meadow" backgroundCars="0" backgroundCharacters="0"/>
    <NavMeshSurface agentType="Walker"/>
    <NavMeshSurface agentType="Vehicle"/>
    <NavArea for="Walker, Vehicle" size="60 1 4" center="0 0 6"/>
    <node use="Town/HospitalPoint" name="Hospital" point="1" pos="-20 0 12"/>
    <node use="Town/ElectricianPoint" name="PowerStation" point="2" pos="-10 0 12"/>
    <node use="Town/TomatoPoint" name="Theatre" point="3" pos="0 0 12"/>
    <node use="Town/PianoPoint" name="ConcertHall" point="4" pos="10 0 12"/>
    <node use="Town/FirePoint" name="GolfClub" point="5" pos="20 0 12"/>
  </node>
</content>)xml";

/// A row of the five places for sale, each with its scene, in a town with no garage: the test sends the cars.
class IncidentScenesTest : public TownTest {
protected:
    // The number 96 stands here and twice in Meadow, in the node's id and in its location; the
    // three go together.
    static constexpr LevelInfoData Field{96, LevelType::Main};

    IncidentScenesTest() {
        // A copy, captured by value. The new edit replaces the very member it is read from, so
        // calling the member inside it would make the edit call itself without end.
        const auto town = _editBalance;
        // Without collection items, buying a place brings no catafalque to it.
        _editBalance = [town](BalanceConfig& balance) {
            town(balance);
            Resolve<ContentLibrary>().AddText(Meadow, "meadow.xml");
            balance.Collections.clear();
        };
    }

    void SetUp() override {
        Begin();
        MoveTo(Field);
    }

    static MapEventPointView& Point(std::string_view name) { return *At(name).Get<MapEventPointView>(); }

    /// A car at the kerb. Like a hearse, it gives the place back when it is let go.
    CarView& ArrivingCar(MapEventPointView& point) {
        CarView& car = _vehicles->SpawnVehicle();
        car.GetNode().SetPosition(point.CarTargetPoint().GetNode().Position());
        // A second visit to the same place would otherwise leave two handlers on it, and each end
        // would be counted twice.
        point.OnCompleteAnimation.Clear();
        point.OnCompleteAnimation += {&_owner, [this](MapEventPointView& left) {
                                          ++_visitsEnded;
                                          _events->OnFreeEventPoint(left);
                                      }};
        return car;
    }

    // Tells by the node tree: a loaded corpse has become a descendant of the car, while one that
    // still lies at the place is not counted.
    static int BodiesIn(const CarView& car) {
        return static_cast<int>(car.GetNode().FindAllInChildren<CorpseView>().size());
    }

    int _visitsEnded = 0;
};

TEST_F(IncidentScenesTest, EveryKindOfPlaceHandsTheCarABodyAgainAndAgain) {
    for (const std::string_view name : {"Hospital", "PowerStation", "Theatre", "ConcertHall", "GolfClub"}) {
        SCOPED_TRACE(name);
        MapEventPointView& point = Point(name);
        point.Buy();
        // The second visit shows that the scene sets itself up again after its body has been
        // taken.
        for (int visit = 1; visit <= 2; ++visit) {
            // As the queue does for a hearse, once a corpse waits and the place is free.
            PlayUntil([&] { return point.Capacity()->CurrentValue() > 0 && point.IsAvailable(); }, 60);
            point.SetAvailable(false);
            CarView& car = ArrivingCar(point);
            point.OnCarArrived(car);
            PlayUntil([&] { return _visitsEnded == visit; }, 10);
            Play(0.2);
            EXPECT_EQ(BodiesIn(car), 1);
        }
        // The waits compare with an exact count, so each place has to start from zero.
        _visitsEnded = 0;
    }
}

TEST_F(IncidentScenesTest, AStruckGolferIsLoadedHalfASecondAfterTheHearseAndTheNextLiesThereSixSecondsLater) {
    MapEventPointView& golf = Point("GolfClub");
    golf.Buy();
    // With the cycle paused, the times measured below are those of the scene alone.
    golf.CycleDelay()->Pause();
    PlayUntil([&] { return golf.IsAvailable(); });

    CarView& car = ArrivingCar(golf);
    golf.SetAvailable(false);
    golf.OnCarArrived(car);
    // The tolerance of 0.05 s is three steps of PlayUntil, which moves in sixtieths of a second.
    EXPECT_NEAR(PlayUntil([&] { return _visitsEnded == 1; }), 0.5, 0.05);
    EXPECT_EQ(BodiesIn(car), 1);
    EXPECT_FALSE(At("GolfClub/Open/Golfer").Get<CharacterView>()->IsHidden()) << "the next golfer is out";
    EXPECT_FALSE(golf.IsAvailable());
    // PlayUntil counts from its own call, so these 6 s run from the end of the visit and not from
    // the arrival of the car.
    EXPECT_NEAR(PlayUntil([&] { return golf.IsAvailable(); }), 6, 0.05);
}

TEST_F(IncidentScenesTest, AHearseThatComesEarlyWaitsForTheBody) {
    for (const std::string_view name : {"GolfClub", "Theatre"}) {
        SCOPED_TRACE(name);
        MapEventPointView& point = Point(name);
        point.Buy();
        point.CycleDelay()->Pause();
        PlayUntil([&] { return point.IsAvailable(); }, 10);
        point.SetAvailable(false);
        point.OnCarArrived(ArrivingCar(point));
        PlayUntil([&] { return _visitsEnded == 1; }, 2);

        // The next scene has just begun.
        CarView& early = ArrivingCar(point);
        point.SetAvailable(false);
        point.OnCarArrived(early);
        // Three seconds are too few for the next body: at the golf club, for one, it takes six.
        // The car has to stand there empty, without its visit being ended.
        Play(3);
        EXPECT_EQ(_visitsEnded, 1);
        EXPECT_EQ(BodiesIn(early), 0);
        PlayUntil([&] { return _visitsEnded == 2; }, 10);
        EXPECT_EQ(BodiesIn(early), 1);
        _visitsEnded = 0;
    }
}

TEST_F(IncidentScenesTest, TheElectricianComesOnlyWhileThereIsRoomForAnotherCorpse) {
    MapEventPointView& station = Point("PowerStation");
    auto* electrician = At("PowerStation/Open/Crew/Electrician").Get<CharacterView>();
    station.Buy();
    EXPECT_TRUE(electrician->IsHidden());
    PlayUntil([&] { return !electrician->IsHidden(); }, 60);
    PlayUntil([&] { return station.IsAvailable(); }, 10);
    Play(0.3);
    const Vec3 landed = electrician->GetNode().LocalPosition();
    EXPECT_NEAR(landed.x, 3.63, 0.01);
    EXPECT_NEAR(landed.y, 0, 0.01);

    // Full up, with no hearse coming: the cycles end, and nobody goes to work.
    station.Capacity()->Change(station.Capacity()->TargetValue());
    // Read after the change, so the comparison holds whatever value the filling has led to.
    const float before = station.Capacity()->CurrentValue();
    Play(200);
    EXPECT_EQ(station.Capacity()->CurrentValue(), before);
    EXPECT_NEAR(electrician->GetNode().LocalPosition().x, 3.63, 0.01) << "he still lies where he fell";
}

TEST_F(IncidentScenesTest, AfterARestartTheBodiesThatWaitLieReady) {
    for (const std::string_view name : {"PowerStation", "ConcertHall"}) {
        Point(name).Buy();
        PlayUntil([&] { return Point(name).Capacity()->CurrentValue() > 0; }, 60);
    }
    // Starts the game again on what it has saved. Nodes and views of the first run are gone with
    // it, which is why the loop below looks up its places anew.
    Begin();
    for (const std::string_view name : {"PowerStation", "ConcertHall"}) {
        SCOPED_TRACE(name);
        MapEventPointView& point = Point(name);
        ASSERT_GT(point.Capacity()->CurrentValue(), 0);
        EXPECT_TRUE(point.IsAvailable());
        // One body lies in view however many are waiting; the count itself is in Capacity.
        EXPECT_EQ(At(name).FindAllInChildren<CorpseView>().size(), 1U);
        CarView& car = ArrivingCar(point);
        point.OnCarArrived(car);
        PlayUntil([&] { return _visitsEnded == 1; }, 2);
        EXPECT_EQ(BodiesIn(car), 1);
        _visitsEnded = 0;
    }
}

TEST_F(IncidentScenesTest, AScenePartMissingNeverKeepsTheCar) {
    struct Case {
        std::string_view point;
        std::string_view missing;
    };
    // The second name is a path below the place: for the concert hall the node destroyed later is
    // "ConcertHall/Open/PasserBy".
    for (const auto& [name, missing] : {Case{"ConcertHall", "Open/PasserBy"}, Case{"PowerStation", "Open/Work"}}) {
        SCOPED_TRACE(name);
        MapEventPointView& point = Point(name);
        point.Buy();
        PlayUntil([&] { return point.Capacity()->CurrentValue() > 0 && point.IsAvailable(); }, 60);
        // A first visit, with the scene whole.
        point.SetAvailable(false);
        point.OnCarArrived(ArrivingCar(point));
        PlayUntil([&] { return _visitsEnded == 1; }, 10);

        At(std::string(name) + "/" + std::string(missing)).Destroy();
        PlayUntil([&] { return point.Capacity()->CurrentValue() > 0 && point.IsAvailable(); }, 60);
        point.SetAvailable(false);
        CarView& car = ArrivingCar(point);
        point.OnCarArrived(car);
        // The count goes on from the first visit, hence 2. The car has to be let go within 3 s,
        // and still with a body, though the scene can no longer be played in full.
        PlayUntil([&] { return _visitsEnded == 2; }, 3);
        EXPECT_EQ(BodiesIn(car), 1);
        _visitsEnded = 0;
    }
}

TEST_F(IncidentScenesTest, ThePorterCarriesOneBodyAtATimeEvenWhenTwoCarsCome) {
    MapEventPointView& hospital = Point("Hospital");
    hospital.Buy();
    CarView& first = ArrivingCar(hospital);
    // Spawned directly, since the handler that ArrivingCar put on the place already counts the
    // visits of both cars.
    CarView& second = _vehicles->SpawnVehicle();
    second.GetNode().SetPosition(first.GetNode().Position());
    hospital.OnCarArrived(first);
    Play(1);
    hospital.OnCarArrived(second);
    PlayUntil([&] { return _visitsEnded == 1; }, 20);
    Play(10);
    // The sum is checked because either car may get the body; what matters is that the porter's
    // single walk does not yield two.
    EXPECT_EQ(BodiesIn(first) + BodiesIn(second), 1);
    EXPECT_TRUE(At("Hospital/Open/Porter").Get<CharacterView>()->CurrentItems().empty()) << "he goes back empty-handed";
}

} // namespace
} // namespace qa

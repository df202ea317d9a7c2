/*
 * Drives the town's vehicles through simulated time and checks where they go, when they stop and
 * whether they get in anyone's way. Corpses are created at map spots and queued as events, which
 * the hearse works off into the garage's corpse places; a counter fed by the corpse factory tells
 * when a delivery is done. Passing traffic is told from the other vehicles by its behaviour. Most
 * timings are measured by playing until a condition holds and comparing the seconds this took.
 */
#include <algorithm>
#include <map>

#include "engine/navigation/Navigation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/points/VisitorPoints.h"
#include "game/characters/vehicles/BackgroundBehaviours.h"
#include "game/characters/vehicles/DoorView.h"
#include "game/characters/vehicles/HorseView.h"
#include "game/characters/vehicles/VisitorBusBehaviour.h"
#include "game/characters/view/CharacterView.h"
#include "game/events/TownTest.h"
#include "game/events/map/CorpsePointView.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/corpses/CorpseView.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {
namespace {

class VehiclesTest : public TownTest {
protected:
    void SetUp() override {
        Begin();
        _corpses->DeliveredCorpseAdded += {&_owner, [this] { ++_delivered; }};
    }

    static PointView& Point(std::string_view path) { return *At(path).Get<PointView>(); }
    CarView& Hearse() const { return *_vehicles->GetCar(RoomType::Garage, 1); }

    CorpsePointView& Die(std::string_view spotName) {
        auto& spot = *At(spotName).Get<CorpsePointView>();
        // Create gives a duration, which is played out before the event is queued, so the hearse
        // is not called while the corpse is still appearing.
        Play(spot.Create(-1));
        _events->AddEventToQueue(spot);
        return spot;
    }

    static std::vector<CarView*> PassingCars() {
        auto cars = Resolve<Scene>().Root().FindAllInChildren<CarView>();
        // Hearse, bus and visitors' cars are CarViews too, so the type alone does not tell passing
        // traffic; the current behaviour does.
        std::erase_if(cars, [](const CarView* car) {
            return dynamic_cast<BackgroundCarBehaviour*>(car->CurrentBehaviour()) == nullptr;
        });
        return cars;
    }

    Inject<CorpseFactory> _corpses;
    int _delivered = 0;
};

TEST_F(VehiclesTest, ACarOpensTheDoorOnItsWayAndArrivesOnce) {
    MoveTo(Heath);
    const DoorView& gate = *At("Gate").Get<DoorView>();
    CarView& car = _vehicles->SpawnVehicle();
    car.Init(Point("Near"));
    car.SpeedBoost = 2;
    int arrivals = 0;
    car.MoveToPoint(Point("Far"), {&_owner, [&] { ++arrivals; }});

    double seconds = PlayUntil([&] { return gate.IsOpen(); });
    EXPECT_LT(car.GetNode().Position().z, -1);
    seconds += PlayUntil([&] { return !car.IsMoving(); });
    // The way is 11 long and the boost doubles the speed: at a speed of 2 it would take 11 / 4 =
    // 2.75 s. The sum covers both waits, so a stop at the gate would show up as extra time.
    EXPECT_NEAR(seconds, 11 / (2 * car.Speed()), 0.1);
    // The extra second lets the gate close behind the car, and would let a second arrival call
    // show itself.
    Play(1);
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_EQ(arrivals, 1);
}

TEST_F(VehiclesTest, TheHearseFetchesFromEverySpotByRoad) {
    const auto& navigation = Resolve<Navigation>();
    const Vec3 home = Hearse().GetNode().Position();
    for (MapEventPointView* point : _events->CorpsePoints()) {
        SCOPED_TRACE(point->GetNode().Name());
        if (dynamic_cast<CorpsePointView*>(point) == nullptr) {
            // A place for sale only has to be reached.
            const Vec3 kerb = point->CarTargetPoint().GetNode().Position();
            EXPECT_TRUE(navigation.CanReach(AgentType::Vehicle, home, kerb, 0.6F));
            continue;
        }
        // The places are freed before each fetch, since a hearse that finds none free does not
        // unload and the wait for the delivery below would run out.
        for (PointView* place :
             Resolve<MapPointsFactory>().GetAllPoints(MapPoints::Type::CorpsePlace, RoomType::Garage, false)) {
            place->SetAvailable(true);
        }
        const int before = _delivered;
        CorpsePointView& spot = Die(point->GetNode().Name());

        // The spot can create again once its corpse has been taken off, so this is the moment when
        // the hearse stands there with the body loaded.
        PlayUntil([&] { return spot.CanCreate(); });
        const Vec3 body = Hearse().Body().Position();
        EXPECT_LT(glm::distance(body, spot.GetNode().Position()), 0.9F) << "it stops on the corpse's side";
        EXPECT_TRUE(navigation.CanReach(AgentType::Vehicle, home, body, 0.4F));
        // The corpse is remembered while it is still under the hearse's node. After the delivery
        // the same object must hang under a corpse place.
        const Handle<CorpseView> corpse = Hearse().GetNode().FindInChildren<CorpseView>();
        ASSERT_NE(corpse, nullptr);

        PlayUntil([&] { return _delivered > before; });
        EXPECT_LT(glm::distance(Hearse().GetNode().Position(), home), 0.01F);
        EXPECT_EQ(corpse->GetNode().FindInParents<PointView>()->Type(), MapPoints::Type::CorpsePlace);
        // Takes the corpse off the delivered list, so that it does not pile up for the next spot.
        _corpses->GetCorpseFromDelivered();
    }
}

/// The box around what `node` shows, in the frame of `frame`.
Bounds Shown(const Node& node, const Node& frame) {
    // Each mesh's box goes from its own space to the world and then into the frame's. In the car's
    // frame a walker can be compared with the car axis by axis, however the car is turned. A node
    // that shows nothing gives an empty box, which the callers test for.
    const Mat4 toFrame = glm::inverse(frame.WorldMatrix());
    Bounds bounds;
    for (const MeshRenderer* mesh : node.FindAllInChildren<MeshRenderer>()) {
        // A body being loaded or carried is neither the vehicle nor the walker.
        if (mesh->GetNode().FindInParents<CorpseView>() != nullptr) {
            continue;
        }
        bounds.Include(mesh->GetMesh().GetBounds().Transformed(toFrame * mesh->GetNode().WorldMatrix()));
    }
    return bounds;
}

/// How deep the deepest walker stands in a car that stands still, and who it is.
struct Intrusion {
    // Starting at 0 means that only a real overlap is recorded; a walker who just touches the car
    // leaves both depth and name as they are.
    float depth = 0;
    std::string who;
    /// How often it was looked at standing still.
    int looks = 0;

    void Look(const CarView& car) {
        // The body is measured in the frame of the car's node, so a body that is shifted against
        // its node is taken where it really is.
        const Bounds body = Shown(car.Body(), car.GetNode());
        if (car.IsMoving() || !car.GetNode().IsActive() || body.IsEmpty()) {
            return;
        }
        // Counted after the early return, so a car that was moving, switched off or without a
        // visible body the whole time ends with 0 looks.
        ++looks;
        for (const CharacterView* character : Resolve<Scene>().Root().FindAllInChildren<CharacterView>()) {
            // What the walker pushes or carries may reach into an open tailgate; the walker may not.
            const Node* figure = character->GetNode().Find("Figure/Body");
            // One who rides in it is hidden.
            const Bounds walker = figure == nullptr || !figure->IsActive() ? Bounds{} : Shown(*figure, car.GetNode());
            // Someone whose feet are above the car's top is not standing in it.
            if (walker.IsEmpty() || walker.min.y > body.max.y) {
                continue;
            }
            // The smallest of the four is the shortest way out of the car. With a body from -1 to
            // 1 in x and -2 to 2 in z, a walker from 0.8 to 1.2 in x and -0.2 to 0.2 in z gives
            // 2.2, 0.2, 2.2 and 2.2, so 0.2 deep. Moved to 1.1 in x, the second term is -0.1 and
            // nothing is recorded.
            const float overlap = std::min({walker.max.x - body.min.x, body.max.x - walker.min.x,
                                            walker.max.z - body.min.z, body.max.z - walker.min.z});
            if (overlap > depth) {
                depth = overlap;
                who = character->GetNode().Path();
            }
        }
    }
};

// Every vehicle that stops where people walk, from the moment it stands still until it sets out again, with its body
// still gliding back to the middle of its bay where it does.
TEST_F(VehiclesTest, NobodyStandsInAVehicleThatStopsWherePeopleWalk) {
    struct Stop {
        std::string_view name;
        std::function<void()> start;
        std::function<std::vector<CarView*>()> cars;
        double seconds;
        /// How many of them come to a stop in that time.
        std::size_t stopping;
    };
    const auto bays = [] {
        return At("FuneralVisitorParking").FindAllInChildren<VisitorParkingPointView>(Inactive::Include);
    };
    // The scenarios run in this order in one and the same town, so a later one starts with
    // whatever the earlier ones have built, bought or set going.
    const std::vector<Stop> stops{
        {"the visitors' cars in their bays",
         [&] {
             // Their passengers walk to the farewell hall and back.
             Resolve<RoomsFactory>().GetRoom(RoomType::Farewell)->Upgrade();
             At("FuneralVisitorParking/Built").SetActive(true);
             for (VisitorParkingPointView* bay : bays()) {
                 bay->CallVisitorsEvent();
             }
         },
         [&] {
             std::vector<CarView*> cars;
             for (const VisitorParkingPointView* bay : bays()) {
                 cars.push_back(bay->GetNode().FindInChildren<CarView>(Inactive::Include));
             }
             return cars;
         },
         90, 4},
        {"the hearse at every place in town, its garage, and the catafalques",
         [&] {
             for (MapEventPointView* point : _events->CorpsePoints()) {
                 if (dynamic_cast<CorpsePointView*>(point) != nullptr) {
                     Die(point->GetNode().Name());
                 } else {
                     // A bought place brings its collection's catafalque too.
                     point->Buy();
                 }
             }
         },
         [&] {
             // Collected anew on every call, so vehicles that appear during the scenario are
             // watched as well. Passing traffic and the bus are left out, as they would spoil the
             // count of stopping vehicles.
             auto cars = Resolve<Scene>().Root().FindAllInChildren<CarView>();
             std::erase_if(cars, [&](const CarView* car) {
                 return dynamic_cast<BackgroundCarBehaviour*>(car->CurrentBehaviour()) != nullptr ||
                        car == _vehicles->GetCar<VisitorBusBehaviour>();
             });
             return cars;
         },
         300, 6},
        {"the bus at its stop", [&] { _flags->Set(GameFlag::VisitorBusOpened); },
         [&] { return std::vector{_vehicles->GetCar<VisitorBusBehaviour>()}; }, 90, 1},
    };
    // The embalmers take every body from the garage at once, so that the hearse never waits for a free gurney.
    const auto emptyTheGarage = [this] {
        for (PointView* place :
             Resolve<MapPointsFactory>().GetAllPoints(MapPoints::Type::CorpsePlace, RoomType::Garage, false)) {
            place->SetAvailable(true);
        }
        // The call itself takes a corpse off the list, so the loop needs no body and ends when
        // none is left.
        while (_corpses->GetCorpseFromDelivered() != nullptr) {
        }
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        stop.start();
        std::map<const CarView*, Intrusion> intrusions;
        double seconds = 0;
        // The condition doubles as a hook for each step: it looks at the cars, empties the garage
        // and adds 1/60 s to its own clock. A scenario of 90 s thus takes about 5400 calls. The
        // limit is a second longer, so that this clock ends the wait and not the timeout.
        PlayUntil(
            [&] {
                for (const CarView* car : stop.cars()) {
                    intrusions[car].Look(*car);
                }
                emptyTheGarage();
                seconds += 1.0 / 60;
                return seconds > stop.seconds;
            },
            stop.seconds + 1);
        // Without this count the test would pass if no car ever stopped, because an unwatched car
        // has a depth of 0.
        std::size_t stopped = 0;
        for (const auto& [car, intrusion] : intrusions) {
            stopped += intrusion.looks > 0;
            EXPECT_LE(intrusion.depth, 0)
                << intrusion.who << " stands " << intrusion.depth << " deep in " << car->GetNode().Path();
        }
        EXPECT_EQ(stopped, stop.stopping);
    }
}

TEST_F(VehiclesTest, TheDriverWaitsForAFreeGurney) {
    const auto places = Resolve<MapPointsFactory>().GetAllPoints(MapPoints::Type::CorpsePlace, RoomType::Garage, true);
    for (PointView* place : places) {
        place->SetAvailable(false);
    }
    Die("Incident1");
    Die("Incident2");
    Play(40);
    EXPECT_EQ(_delivered, 0);
    // One of the two events has left the queue although nothing was delivered: the hearse has
    // taken it on and is held up with it, and the second must wait its turn.
    EXPECT_EQ(_events->EventsQueue().size(), 1);

    // A single free place is enough to get things moving: the first corpse is delivered, and the
    // second event is then taken from the queue.
    places.front()->SetAvailable(true);
    PlayUntil([&] { return _delivered == 1 && _events->EventsQueue().empty(); });
}

TEST_F(VehiclesTest, PassingCarsBrakeAndNeverJam) {
    Play(15);
    const std::vector<CarView*> cars = PassingCars();
    // More than two cars are needed for a jam to mean anything, and the maximum further down must
    // not be taken of an empty list.
    ASSERT_GT(cars.size(), 2);
    std::vector<int> standing(cars.size());
    bool braked = false;
    for (int second = 0; second < 900; ++second) {
        Play(1);
        for (std::size_t i = 0; i < cars.size(); ++i) {
            braked |= cars[i]->Speed() < cars[i]->CruisingSpeed();
            // Counts the seconds in a row at speed 0 and starts over as soon as the car moves. A
            // car seen standing four times and then driving goes 1, 2, 3, 4, 0; a tenth time in a
            // row ends the test.
            standing[i] = cars[i]->Speed() > 0 ? 0 : standing[i] + 1;
        }
        ASSERT_LT(std::ranges::max(standing), 10);
    }
    EXPECT_TRUE(braked);
}

TEST_F(VehiclesTest, PassingCarsWaitForTheEndOfTheTutorialAndNeedRoads) {
    _flags->Remove(GameFlag::TutorialFinished);
    // The town is left and entered again with the flag gone, so that it starts without the traffic
    // that was set up on the first visit.
    MoveTo(Heath);
    MoveTo(FirstLocation);
    Play(5);
    EXPECT_TRUE(PassingCars().empty());
    _flags->Set(GameFlag::TutorialFinished);
    Play(4.5);
    EXPECT_EQ(PassingCars().size(), 3);

    MoveTo(Heath);
    Play(5);
    EXPECT_TRUE(PassingCars().empty());
}

TEST_F(VehiclesTest, PassingTrafficInTheEventTownIsHorseCarts) {
    MoveTo({100, LevelType::LongTimeEvent});
    Play(10);
    const std::vector<CarView*> cars = PassingCars();
    // The check below would hold for an empty list, so there must be traffic first.
    ASSERT_FALSE(cars.empty());
    EXPECT_TRUE(std::ranges::all_of(cars, [](const CarView* car) { return dynamic_cast<const HorseView*>(car); }));
    MoveTo(FirstLocation);
    Play(10);
    EXPECT_TRUE(
        std::ranges::none_of(PassingCars(), [](const CarView* car) { return dynamic_cast<const HorseView*>(car); }));
}

TEST_F(VehiclesTest, ACarThatWasPooledWhileBrakingComesBackAtFullSpeed) {
    for (int i = 0; i < 30; ++i) {
        CarView& car = _vehicles->SpawnVehicle();
        // The speed is checked before the car is braked. The first round sees a new car, and later
        // rounds can get one that was handed back at speed 0.
        EXPECT_GT(car.Speed(), 0);
        car.UpdateSpeed(0);
        _vehicles->RemoveVehicle(car);
    }
}

TEST_F(VehiclesTest, VisitorsCarsSetOutOneAfterAnotherAndPark) {
    // Inactive nodes are included because the bays are looked up before their Built node is
    // switched on.
    const auto bays = At("FuneralVisitorParking").FindAllInChildren<VisitorParkingPointView>(Inactive::Include);
    ASSERT_EQ(bays.size(), 4);
    At("FuneralVisitorParking/Built").SetActive(true);
    for (VisitorParkingPointView* bay : bays) {
        bay->CallVisitorsEvent();
    }
    const auto carOf = [](const PointView* bay) { return bay->GetNode().FindInChildren<CarView>(Inactive::Include); };
    double seconds = 0;
    // The starts are counted from the call, while each wait begins where the last one ended. For
    // 0, 0, 4 and 6 s the single waits are therefore 0, 0, 4 and 2 s.
    for (const auto& [index, start] : {std::pair(0, 0), std::pair(1, 0), std::pair(2, 4), std::pair(3, 6)}) {
        const CarView* car = carOf(bays[index]);
        seconds += PlayUntil([car] { return car->GetNode().IsActive(); });
        EXPECT_NEAR(seconds, start, 0.1);
    }

    int parked = 0;
    for (VisitorParkingPointView* bay : bays) {
        // The passengers stay in their seats, so that the test says when a car leaves.
        bay->CarArrivedEvent.Clear();
        bay->CarArrivedEvent += {&_owner, [&] { ++parked; }};
    }
    PlayUntil([&] { return parked == 4; });
    bays[0]->AllVisitorsReturned();
    EXPECT_NEAR(PlayUntil([&] { return !carOf(bays[0])->GetNode().IsActive(); }), 2, 0.1);
}

TEST_F(VehiclesTest, TheBusComesOnceItIsOpenedAndThenAgainAndAgain) {
    int arrivals = 0;
    Resolve<AppEventProvider>().Channel(AppEventType::Tutorial) +=
        {&_owner,
         [&](GameEvents event, const Arguments& /*list*/) { arrivals += event == GameEvents::VisitorBusArrived; }};
    const CarView& bus = *_vehicles->GetCar<VisitorBusBehaviour>();
    _flags->Remove(GameFlag::VisitorBusOpened);
    Play(30);
    EXPECT_FALSE(bus.GetNode().IsActive());

    _flags->Set(GameFlag::TutorialRunning);
    _flags->Set(GameFlag::VisitorBusOpened);
    PlayUntil([&] { return !bus.IsMoving(); });
    // The wait above would also end for a bus that has not set out at all; the position shows that
    // it has really come to its stop.
    EXPECT_LT(glm::distance(bus.GetNode().Position(), At("BusStop").Position()), 0.1F);
    // The event comes 1.2 s after the bus has come to rest, not at the moment it stops.
    EXPECT_NEAR(PlayUntil([&] { return arrivals == 1; }), 3 * 0.4, 0.1);

    _flags->Remove(GameFlag::TutorialRunning);
    // Two more arrivals without setting the flag again show that the bus keeps coming by itself.
    PlayUntil([&] { return arrivals == 3; }, 150);
}

} // namespace
} // namespace qa

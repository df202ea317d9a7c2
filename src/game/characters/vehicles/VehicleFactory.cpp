/*
 * Keeps the vehicles of the current level in two lists, one for horse carts and one for the rest,
 * and ticks both. Vehicles placed in the level are registered when it loads, and pooled ones
 * whenever `SpawnVehicle` hands them out. `RemoveVehicle` takes a vehicle off its list and gives
 * it back to its pool if it came from one. Background traffic starts on loading, or waits for the
 * flag that ends the tutorial.
 */
#include "game/characters/vehicles/VehicleFactory.h"

#include <algorithm>

#include "game/characters/vehicles/BackgroundBehaviours.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/Prefabs.h"
#include "game/world/LevelView.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

constexpr int PoolSize = 10;
constexpr int HorseLocation = 100;
constexpr float SecondsBetweenBackgroundCars = 2;

} // namespace

VehicleFactory::VehicleFactory()
    : _pool(Resolve<Prefabs>().Require<CarView>(), PoolSize, "Cars"),
      _poolHorse(Resolve<Prefabs>().Require<HorseView>(), PoolSize, "Horse") {}

void VehicleFactory::Tick(float deltaTime) {
    for (const Vehicles* vehicles : {&_cars, &_horse}) {
        // By index: a vehicle may add or remove vehicles.
        for (std::size_t i = 0; i < vehicles->size(); ++i) { // NOLINT(modernize-loop-convert)
            (*vehicles)[i]->Tick(deltaTime);
        }
    }
}

void VehicleFactory::OnLoadedLevel() {
    const Node& level = _levelSystem->CurrentLevel()->GetNode();
    for (VehicleViewBase* vehicle : level.FindAllInChildren<VehicleViewBase>(Inactive::Include)) {
        vehicle->Init();
        Register(*vehicle);
    }
    if (_flags->Has(GameFlag::TutorialFinished)) {
        InitBackgroundCars();
    } else {
        // `OnFlagSet` drops this subscription once the flag arrives, and `OnDestroyLevel` drops it
        // if the level ends first.
        _flags->OnFlagSet += {this, &VehicleFactory::OnFlagSet};
    }
}

void VehicleFactory::OnDestroyLevel() {
    _flags->OnFlagSet -= {this, &VehicleFactory::OnFlagSet};
    for (const Vehicles* vehicles : {&_cars, &_horse}) {
        // Ends because `RemoveVehicle` erases the front entry from its list. An iterator over the
        // list would be invalidated by that erasure.
        while (!vehicles->empty()) {
            RemoveVehicle(*vehicles->front());
        }
    }
}

CarView& VehicleFactory::SpawnVehicle() {
    const LevelView* level = _levelSystem->CurrentLevel();
    // Without a current level the choice falls on an ordinary car.
    CarView& car = level != nullptr && level->Id() == HorseLocation ? _poolHorse.Take() : _pool.Take();
    car.Reset();
    Register(car);
    return car;
}

void VehicleFactory::RemoveVehicle(VehicleViewBase& vehicle) {
    vehicle.OnDestroyLevel();
    vehicle.GetNode().SetActive(false);
    std::erase(_cars, &vehicle);
    std::erase(_horse, &vehicle);

    auto* car = dynamic_cast<CarView*>(&vehicle);
    // A vehicle placed in the level belongs to no pool, so it stays switched off where it is.
    if (car == nullptr || !car->SpawnedFromPool()) {
        return;
    }
    // A `HorseView` is a `CarView` too, so it has to be told apart here, or a cart would end up
    // among the cars.
    if (auto* horse = dynamic_cast<HorseView*>(car)) {
        _poolHorse.Return(*horse);
    } else {
        _pool.Return(*car);
    }
}

CarView* VehicleFactory::GetCar(RoomType roomType, int itemId) const {
    const RoomItemView* item = _rooms->GetRoomItem(roomType, itemId);
    return item != nullptr ? item->GetNode().FindInChildren<CarView>(Inactive::Include) : nullptr;
}

void VehicleFactory::Register(VehicleViewBase& vehicle) {
    Vehicles& vehicles = dynamic_cast<HorseView*>(&vehicle) != nullptr ? _horse : _cars;
    // A vehicle listed twice would be ticked twice a frame and move at double speed.
    if (std::find(vehicles.begin(), vehicles.end(), &vehicle) == vehicles.end()) {
        vehicles.emplace_back(&vehicle);
    }
}

void VehicleFactory::OnFlagSet(GameFlag flag) {
    if (flag == GameFlag::TutorialFinished) {
        _flags->OnFlagSet -= {this, &VehicleFactory::OnFlagSet};
        InitBackgroundCars();
    }
}

void VehicleFactory::InitBackgroundCars() {
    for (int i = 0; i < _levelSystem->CurrentLevel()->BackgroundCars(); ++i) {
        // Staggers the traffic: three cars are spawned after 0, 2 and 4 seconds.
        InvokeSystem::StartInvoke({this, &VehicleFactory::SpawnBackgroundCar},
                                  static_cast<float>(i) * SecondsBetweenBackgroundCars);
    }
}

void VehicleFactory::SpawnBackgroundCar() {
    SpawnVehicle().AddBehaviour(MakeBehaviour<BackgroundCarBehaviour>());
}

} // namespace qa

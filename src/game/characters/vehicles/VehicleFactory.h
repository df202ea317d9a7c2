#pragma once

#include <vector>

#include "engine/scene/NodePool.h"
#include "game/characters/vehicles/HorseView.h"
#include "game/data/ITickableSystem.h"
#include "game/data/types/GameFlag.h"
#include "game/data/types/RoomType.h"

namespace qa {

class GameFlags;
class RoomsFactory;

/// Ticks the vehicles of the level, hands out pooled ones and starts the passing traffic.
class VehicleFactory : public Object, public ITickableSystem {
public:
    VehicleFactory();

    void Tick(float deltaTime) override;
    void OnLoadedLevel();
    void OnDestroyLevel();

    /// A car or, in the frontier town, a horse cart.
    CarView& SpawnVehicle();
    /// One that was placed in the level is only switched off.
    void RemoveVehicle(VehicleViewBase& vehicle);

    /// The car that stands under a room item; null when there is none.
    CarView* GetCar(RoomType roomType, int itemId) const;

    /// The first car whose current behaviour is a `T`. Horse carts are not searched.
    template <class T>
    CarView* GetCar() const {
        for (VehicleViewBase* vehicle : _cars) {
            auto* car = dynamic_cast<CarView*>(vehicle);
            if (car != nullptr && dynamic_cast<T*>(car->CurrentBehaviour()) != nullptr) {
                return car;
            }
        }
        return nullptr;
    }

private:
    using Vehicles = std::vector<Handle<VehicleViewBase>>;

    void Register(VehicleViewBase& vehicle);
    void OnFlagSet(GameFlag flag);
    void InitBackgroundCars();
    void SpawnBackgroundCar();

    Inject<GameFlags> _flags;
    Inject<LevelSystem> _levelSystem;
    Inject<RoomsFactory> _rooms;

    NodePool<CarView> _pool;
    NodePool<HorseView> _poolHorse;
    Vehicles _cars;
    Vehicles _horse;
};

} // namespace qa

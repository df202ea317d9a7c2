#pragma once

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/characters/behaviours/EntityBehaviourBase.h"

namespace qa {

class CorpseFactory;
class MapEventPointView;
class VehicleFactory;

/// The catafalque that brings a collection item to the cemetery, by way of the point in town it came with, if any.
class CollectionCarBehaviour final : public EntityBehaviourBase {
public:
    void Init() override;
    void End() override;

    /// Starts at the point instead, and waits until its scene is over.
    void SetParams(MapEventPointView& point);
    /// Drives back whence it came, and is gone.
    void MoveAway();

    /// It stands at the cemetery. The handlers are called once and dropped.
    Event<> OnCorpseDelivered;

protected:
    void Destroy() override;

private:
    void EndEventAnimation(MapEventPointView& point);
    void DriveToStop();
    void Stop();

    Inject<CorpseFactory> _corpseFactory;
    Inject<VehicleFactory> _vehicleFactory;

    Handle<PointView> _spawnPoint;
    Handle<PointView> _stopPoint;
    Handle<MapEventPointView> _currentEventPointView;
};

} // namespace qa

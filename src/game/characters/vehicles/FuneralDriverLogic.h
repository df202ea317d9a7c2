#pragma once

#include "game/characters/behaviours/EntityBehaviourBase.h"

namespace qa {

class AppEventProvider;
class CharacterItemView;
class CorpseFactory;
class CorpseView;
class GameFlags;
class IHearseStop;
class ITownEvents;
class Node;

/// One trip of a hearse driver: out to the next corpse that waits in town, back to the garage, and the unloading.
class FuneralDriverLogic final : public EntityBehaviourBase {
public:
    /// The hearse is the first car under the room item of `workPoint`.
    explicit FuneralDriverLogic(const PointView& workPoint);

    void RunNextStep() override;
    void Tick(float deltaTime) override;

private:
    using Step = void (FuneralDriverLogic::*)();

    void Destroy() override;

    void FindEvent();
    void MoveToCar();
    void MoveToExit();
    void MoveToEvent();
    void StartRoomCycle();
    void StartEvent();
    void EndEventAnimation();
    void MoveToParking();
    void StartMovingToParking();
    void MoveToParkingPlace();
    void ArriveToParking();

    bool FindStorage();
    void OnAvailableStorage();
    void MoveToTrolley();
    void TakeTrolley();
    void MoveToTakeCorpse();
    void TakeCorpse();
    void MoveToPutCorpse();
    void PutCorpse();

    void WalkToStorage(Step onReached);
    void TurnHearse(float degrees, Step onTurned);
    bool HasTrolley() const;

    Inject<AppEventProvider> _eventProvider;
    Inject<CorpseFactory> _corpseFactory;
    Inject<GameFlags> _flags;
    Inject<ITownEvents> _levelEventsFactory;

    Handle<CarView> _car;
    Handle<IHearseStop> _currentEventPointView;
    /// The hearse was turned round on reaching the event.
    bool _rotated = false;
    /// The hearse is back, and is to be unloaded.
    bool _storageNeed = false;
    Handle<PointView> _storagePoint;
    /// Where the driver belongs while it sits in the hearse.
    Handle<Node> _characterParent;
    /// The gurney or the stand at the storage point.
    Handle<CharacterItemView> _trolley;
    Handle<CorpseView> _corpse;
};

} // namespace qa

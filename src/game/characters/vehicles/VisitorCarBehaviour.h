#pragma once

#include "game/characters/behaviours/EntityBehaviourBase.h"

namespace qa {

class AppEventProvider;
class GameFlags;
class UIFactory;
class VisitorParkingPointView;

/// The car of one place in the visitors' car park: it comes when called, waits for its passengers and leaves.
class VisitorCarBehaviour final : public EntityBehaviourBase {
public:
    /// `id` is the index of its place in the row. The later ones set out later.
    explicit VisitorCarBehaviour(int id);

    void Init() override;
    void Tick(float deltaTime) override;

private:
    enum class State { Wait, OnParking };

    void OnVisitorsCalled();
    void Spawn();
    void OnEnterParking();
    void OnArrivedToParking();
    void LetPassengersOut();
    void AnnounceArrival();
    void MoveToExit();
    void Hide();

    Inject<AppEventProvider> _eventProvider;
    Inject<GameFlags> _flags;
    Inject<UIFactory> _uiFactory;

    State _state = State::Wait;
    Handle<VisitorParkingPointView> _parkingPointView;
    float _spawnOffset;
    /// It has parked, and its passengers wait for its body to come to rest before they open their doors.
    bool _passengersInside = false;
};

} // namespace qa

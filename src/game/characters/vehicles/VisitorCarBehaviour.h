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

private:
    enum class State { Wait, OnParking };

    void OnVisitorsCalled();
    void Spawn();
    void OnEnterParking();
    void OnArrivedToParking();
    void AnnounceArrival();
    void MoveToExit();
    void Hide();

    Inject<AppEventProvider> _eventProvider;
    Inject<GameFlags> _flags;
    Inject<UIFactory> _uiFactory;

    State _state = State::Wait;
    Handle<VisitorParkingPointView> _parkingPointView;
    float _spawnOffset;
};

} // namespace qa

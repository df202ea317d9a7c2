#pragma once

#include "engine/object/Inject.h"
#include "game/world/points/RoomPointView.h"

namespace qa {

class CharacterView;
class CharactersFactory;
class ITutorials;

/// Where the worker of an order room reports. It is always open, except while the cremation tutorial holds it shut.
class CorpseOrderWorkPointView : public RoomPointView {
public:
    void Init() override;
    bool IsAvailable() const override;
    SharedBehaviour GetPointLogic() override;

    void AllowAccess();

private:
    Inject<ITutorials> _tutorialSystem;
    bool _isAvailableInTutorial = false;
};

/// The place at an oven or a capsule where one order is worked. Its end brings the client.
class CorpseOfferCyclePointView : public RoomPointView {
public:
    QA_NESTED_ENUM(State, Empty, Working, Full);

    bool IsAvailable() const override { return RoomPointView::IsAvailable() && _state != State::Working; }
    bool IsEmpty() const { return _state == State::Empty; }
    bool IsFull() const override { return _state == State::Full; }

    /// It is not handed out again until its next cycle has ended.
    void StartWorking();
    /// Empties it and gives the client, or null once the client is gone.
    CharacterView* Clear();

private:
    float CycleSeconds() const override;
    void OnCycleComplete();

    Inject<CharactersFactory> _charactersFactory;
    Inject<ITutorials> _tutorial;
    State _state = State::Empty;
    Handle<CharacterView> _orderVisitor;
};

} // namespace qa

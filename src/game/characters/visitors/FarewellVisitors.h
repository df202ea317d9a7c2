#pragma once

#include "game/characters/visitors/MournerBehaviour.h"

namespace qa {

class CharactersFactory;
class RoomsFactory;
class SaveSystem;

/// Comes on foot from its point to the farewell hall, again and again, as somebody else each time.
class JustVisitorBehaviour : public MournerBehaviour {
public:
    explicit JustVisitorBehaviour(PointView& startPoint);

    void Init() override;

private:
    void StartWork();
    void RepaintSkin();
    void FarewellWork();
    void MoveBack();
    void Waiting();

    Inject<SaveSystem> _saveSystem;
    Handle<PointView> _startPoint;
};

/// Put straight into the farewell hall by the tutorial; weeps for a moment and leaves for good.
class TutorialVisitorBehaviour : public MournerBehaviour {
public:
    void Init() override;
    void RunNextStep() override;
    void End() override;

private:
    void GoAway();

    Inject<CharactersFactory> _characters;
    Inject<RoomsFactory> _rooms;
};

} // namespace qa

#pragma once

#include "game/characters/rooms/BaseRoomLogic.h"

namespace qa {

class CharacterItemView;
class ClickableTrashView;
class Node;
class ParticleSystem;

/// The cleaner's round: pushes the cart to a few piles of trash, sweeps each for one cycle and brings the cart home.
/// With no trash about, the cleaner strolls in the room.
class CleanerLogic : public BaseRoomLogic {
public:
    using BaseRoomLogic::BaseRoomLogic;

    void RunNextStep() override;
    void End() override;

private:
    void Destroy() override;
    void StartProgressCycle() override;
    void EndProgressCycle() override;

    void MoveToIdlePoint();
    void WaitInPoint();
    void ArriveToCleaning();
    void TakeCart();
    void TakeTool();
    void PutToolBack();
    void BreakCycle();
    void SelectTrash(ClickableTrashView* trash);

    int _trashCleaned = 0;
    Handle<ClickableTrashView> _selectedTrash;
    Handle<CharacterItemView> _trolley;
    Handle<Node> _trolleyPoint;
    /// Set while it is in the cleaner's hand.
    Handle<CharacterItemView> _toolItem;
    Handle<Node> _toolItemPoint;
    Handle<ParticleSystem> _particleCleaning;
};

} // namespace qa

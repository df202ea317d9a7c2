#pragma once

#include "game/characters/rooms/BaseRoomLogic.h"
#include "game/characters/view/CharacterView.h"
#include "game/world/corpses/CorpseObject.h"

namespace qa {

class AppEventProvider;
class CorpseFactory;
class CorpseView;

/// Work on a corpse, which is wheeled about on the gurney that belongs to the logic's point.
class CorpseRoomLogic : public BaseRoomLogic {
public:
    using BaseRoomLogic::BaseRoomLogic;

protected:
    /// The pause in which something is picked up or put down.
    static constexpr float HandlingSeconds = 0.5F;
    /// How far short of a storage the worker stops.
    static constexpr float StorageDistance = 0.3F;

    void Destroy() override;

    /// Hurries there, and takes the next step on arriving.
    void WalkTo(Node& place, Delegate<> next, float stopDistance = 0);
    /// Shows what the worker is waiting for; asking again does not start the bubbles over.
    void WaitFor(CharacterView::EmotionType emotion);
    /// While the tutorial holds the worker, has the step tried again shortly and gives true.
    bool PutOffWhileBlocked(Delegate<> step) const;

    void TakeTrolley();
    /// Sends it back to its place, if the worker has it.
    void ParkTrolley();
    /// Lays the corpse on the table or the bier of the logic's point, and parks the gurney.
    void LayOutCorpse();
    /// Wheels `_currentCorpse` out of its storage in the embalming room, then takes the next step.
    void FetchFromStorage(Delegate<> next);
    /// The tutorial need not wait for a real corpse: one appears at the logic's point.
    void ConjureCorpse(int skin);

    Inject<AppEventProvider> _eventProvider;
    Inject<CorpseFactory> _corpseFactory;
    SharedCorpse _currentCorpse;
    Handle<CorpseView> _corpseView;

private:
    void OpenStorage();
    void GetCorpse();

    /// Set while the worker has it.
    Handle<CharacterItemView> _trolley;
    Handle<Node> _trolleyPlace;
    Delegate<> _afterFetching;
};

} // namespace qa

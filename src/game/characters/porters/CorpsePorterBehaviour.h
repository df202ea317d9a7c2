#pragma once

#include "game/characters/behaviours/EntityBehaviourBase.h"

namespace qa {

class CharactersFactory;
class CorpseFactory;
class CorpsePorterTransport;
class GameFlags;
class Node;
class RoomsFactory;
class SaveSystem;

/// A porter, who idles in the porters' room and takes a corner of any coffin that lacks bearers.
class CorpsePorterBehaviour : public EntityBehaviourBase {
public:
    CorpsePorterBehaviour() { IsRepeatable = true; }

    void RunNextStep() override;
    CharacterView* View() const { return Character; }

private:
    /// False when no idle place is free.
    bool MoveToIdle();
    void OnArrivedToIdle();
    void FindTransport();
    void OnArrivedToTransport();
    void OnTransportComplete();

    Inject<CharactersFactory> _charactersFactory;
    Inject<CorpseFactory> _corpseFactory;
    Inject<GameFlags> _flags;
    Inject<RoomsFactory> _rooms;
    Inject<SaveSystem> _saveSystem;
    /// Set from joining it until the coffin is in its grave.
    Handle<CorpsePorterTransport> _transport;
    /// The porter's parent while he is not carrying.
    Handle<Node> _parent;
};

} // namespace qa

#pragma once

#include "game/characters/behaviours/EntityBehaviourBase.h"

namespace qa {

class CharactersFactory;

/// The client of a finished order, who waits in the hall until it is handed over and then leaves.
class CorpseOrderVisitorBehaviour : public EntityBehaviourBase {
public:
    void Init() override;
    void RunNextStep() override;

private:
    void GetOrderResult() { _orderGot = true; }
    void MoveToRoom();
    void MoveToExit();
    void DestroyCharacter();

    Inject<CharactersFactory> _charactersFactory;
    bool _orderGot = false;
};

} // namespace qa

#pragma once

#include "game/characters/behaviours/EntityBehaviourBase.h"
#include "game/data/types/RoomType.h"

namespace qa {

/// A manager, who strolls between the spots kept for that in the card's room and answers a tap.
class CardCharacterBehaviour : public EntityBehaviourBase {
public:
    explicit CardCharacterBehaviour(RoomType roomType) : _roomType(roomType) { IsRepeatable = true; }

    void Init() override;
    void RunNextStep() override;

private:
    void WaitInPoint();
    void DrawTouchReaction();

    RoomType _roomType;
};

} // namespace qa

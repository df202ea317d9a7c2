#pragma once

#include "game/characters/work/CorpseRoomLogic.h"

namespace qa {

class FarewellWorkPointView;
class GameFlags;

/// Fetches the oldest embalmed corpse, reads over it for one cycle and leaves it laid out for the porters.
class FarewellRoomLogic : public CorpseRoomLogic {
public:
    explicit FarewellRoomLogic(FarewellWorkPointView* place);

    void RunNextStep() override;

private:
    void EndProgressCycle() override;

    void MoveToStartCycle();
    void StartFarewell();
    void HandOver();

    Inject<GameFlags> _flags;
    Handle<FarewellWorkPointView> _place;
    Handle<CharacterItemView> _book;
    Handle<Node> _bookPlace;
};

} // namespace qa

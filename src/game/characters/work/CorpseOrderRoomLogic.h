#pragma once

#include "game/characters/work/CorpseRoomLogic.h"
#include "game/data/types/RoomType.h"

namespace qa {

class CorpseOfferCyclePointView;
class CorpseOrder;
class CremationItemView;
class ITutorials;
class UIFactory;

/// Works one accepted order: an embalmed corpse goes into the oven or the capsule, and what comes out goes to the
/// client. Once a slot is chosen, it is the logic's `Point`.
class CorpseOrderRoomLogic : public CorpseRoomLogic {
public:
    QA_NESTED_ENUM(State, None, FindOrder, FindCorpsePlace, FindCorpse, Working);

    CorpseOrderRoomLogic(RoomPointView* point, RoomType roomType);

    void RunNextStep() override;

private:
    void EndProgressCycle() override;

    Event<>& OrderAdded() const;
    void FindOrder();
    void FindCorpsePlace();
    void FindCorpse();

    void StartWaiting();
    void StopWaiting();
    void MoveToIdlePoint();
    void WaitInPoint();

    void MoveToStartCycle();
    void StartOrderCycle();
    void PutCorpseToStart();
    void StartCycle();

    void MoveToClear();
    void OpenItemToGetCorpse();
    void GetCorpseFromCyclePoint();
    void GoToClient();
    void GiveOrder();

    bool IsCryogenic() const { return _roomType == RoomType::Cryogenic; }

    Inject<ITutorials> _tutorial;
    Inject<UIFactory> _uiFactory;
    RoomType _roomType;
    State _state = State::FindOrder;
    /// Empty once the player has claimed it, which can be before the client is served.
    Handle<CorpseOrder> _corpseOrder;
    Handle<CorpseOfferCyclePointView> _cyclePointView;
    Handle<CremationItemView> _cremationView;
    Handle<CharacterView> _orderClient;
};

} // namespace qa

/*
 * Runs the two kinds of place in an order room: the worker's, which the cremation tutorial can
 * close, and the one where an order is worked. The latter goes from Empty to Working to Full, then
 * back to Empty through Clear, and the client is spawned as it becomes Full.
 */
#include "game/characters/points/OrderPoints.h"

#include "game/characters/CharactersFactory.h"
#include "game/characters/work/CorpseOrderRoomLogic.h"
#include "game/characters/work/CorpseOrderVisitorBehaviour.h"
#include "game/data/ContentIds.h"
#include "game/data/ITutorials.h"
#include "game/world/rooms/RoomItemView.h"

namespace qa {

namespace {

constexpr float TutorialCremationSeconds = 3;

} // namespace

QA_COMPONENT(CorpseOrderWorkPointView);
QA_COMPONENT(CorpseOfferCyclePointView);

void CorpseOrderWorkPointView::Init() {
    // Cryogenic rooms are exempt from the tutorial's hold from the start; others wait for
    // AllowAccess.
    _isAvailableInTutorial = RoomType() == RoomType::Cryogenic;
    RoomPointView::Init();
}

bool CorpseOrderWorkPointView::IsAvailable() const {
    return _isAvailableInTutorial || _tutorialSystem->CurrentTutorialId() != TutorialIds::Cremation;
}

SharedBehaviour CorpseOrderWorkPointView::GetPointLogic() {
    return Item() != nullptr ? MakeBehaviour<CorpseOrderRoomLogic>(this, Item()->RoomType()) : nullptr;
}

void CorpseOrderWorkPointView::AllowAccess() {
    _isAvailableInTutorial = true;
    OnAvailable();
}

void CorpseOfferCyclePointView::StartWorking() {
    _state = State::Working;
    CycleDelayComplete.AddOnce({this, &CorpseOfferCyclePointView::OnCycleComplete});
}

void CorpseOfferCyclePointView::OnCycleComplete() {
    // Without this, a later cycle that ends without StartWorking would bring another client.
    CycleDelayComplete -= {this, &CorpseOfferCyclePointView::OnCycleComplete};
    // The state changes before the announcement, because IsAvailable refuses while it is Working
    // and listeners may ask at once.
    _state = State::Full;
    OnAvailable();
    _orderVisitor = _charactersFactory->SpawnCustomCharacter(MakeBehaviour<CorpseOrderVisitorBehaviour>());
}

CharacterView* CorpseOfferCyclePointView::Clear() {
    _state = State::Empty;
    return _orderVisitor;
}

float CorpseOfferCyclePointView::CycleSeconds() const {
    return _tutorial->CurrentTutorialId() == TutorialIds::Cremation ? TutorialCremationSeconds
                                                                    : RoomPointView::CycleSeconds();
}

} // namespace qa

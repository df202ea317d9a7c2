/*
 * Two room points for corpse orders, both of which behave differently during the cremation
 * tutorial. The work point can be closed for that step until `AllowAccess` opens it. The offer
 * slot goes from `Working` to `Full` when its cycle completes, and back to `Empty` through
 * `Clear`.
 */
#include "game/world/points/OrderPoints.h"

#include "game/meta/tutorial/TutorialSystem.h"

namespace qa {

namespace {

constexpr int CremationTutorialId = 103;
constexpr float TutorialCremationSeconds = 3;

} // namespace

QA_COMPONENT(CorpseOrderWorkPointView);
QA_COMPONENT(CorpseOfferCyclePointView);

// Points of the `Cryogenic` room are open in the tutorial from the start; the others wait for
// `AllowAccess`.
void CorpseOrderWorkPointView::Init() {
    _isAvailableInTutorial = RoomType() == RoomType::Cryogenic;
    RoomPointView::Init();
}

bool CorpseOrderWorkPointView::IsAvailable() const {
    return _isAvailableInTutorial || _tutorialSystem->CurrentTutorialId() != CremationTutorialId;
}

SharedBehaviour CorpseOrderWorkPointView::GetPointLogic() {
    // PENDING: a new `CorpseOrderRoomLogic` for this point and its item's room type; null without an item.
    return CharacterLogic;
}

// The flag changes without `SetAvailable`, which would have raised the event, so it is raised here
// for those who wait.
void CorpseOrderWorkPointView::AllowAccess() {
    _isAvailableInTutorial = true;
    OnAvailable();
}

void CorpseOfferCyclePointView::StartWorking() {
    _state = State::Working;
    CycleDelayComplete.AddOnce({this, &CorpseOfferCyclePointView::OnCycleComplete});
}

void CorpseOfferCyclePointView::OnCycleComplete() {
    CycleDelayComplete -= {this, &CorpseOfferCyclePointView::OnCycleComplete};
    // Set before the event, so that whoever it wakes already finds the slot `Full`.
    _state = State::Full;
    OnAvailable();
    // PENDING: `_orderVisitor` from `SpawnCustomCharacter` of a new `CorpseOrderVisitorBehaviour`.
}

CharacterView* CorpseOfferCyclePointView::Clear() {
    _state = State::Empty;
    return _orderVisitor;
}

float CorpseOfferCyclePointView::CycleSeconds() const {
    return _tutorial->CurrentTutorialId() == CremationTutorialId ? TutorialCremationSeconds
                                                                 : RoomPointView::CycleSeconds();
}

} // namespace qa

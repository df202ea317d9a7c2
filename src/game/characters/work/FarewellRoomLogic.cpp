#include "game/characters/work/FarewellRoomLogic.h"

#include "engine/object/Log.h"
#include "engine/scene/Node.h"
#include "game/characters/points/FarewellPoints.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/corpses/CorpseView.h"
#include "game/world/views/CharacterItemView.h"

namespace qa {

FarewellRoomLogic::FarewellRoomLogic(FarewellWorkPointView* place) : CorpseRoomLogic(place), _place(place) {}

void FarewellRoomLogic::RunNextStep() {
    if (_currentCorpse != nullptr) {
        return;
    }
    const Delegate<> retry{this, &FarewellRoomLogic::RunNextStep};
    _corpseFactory->EmbalmedCorpseAdded -= retry;
    _place->OnAvailable -= retry;

    const bool isTutorial = _flags->Has(GameFlag::TutorialRunning);
    // There is one bier, and the porters have yet to clear it. A tutorial need not wait for them only to carry off
    // what it made up itself: a real corpse waits there to be buried, whatever tutorial has begun meanwhile.
    if (_place->HasCorpse() && !(isTutorial && _place->ShowsStandIn())) {
        _place->OnAvailable += retry;
        WaitFor(CharacterView::EmotionType::WaitStorage);
        return;
    }
    _currentCorpse = _corpseFactory->GetCorpseFromEmbalmed();
    if (_currentCorpse != nullptr) {
        FetchFromStorage({this, &FarewellRoomLogic::MoveToStartCycle});
    } else if (isTutorial) {
        ConjureCorpse(CorpseObject::EmbalmedSkin);
        MoveToStartCycle();
    } else {
        _corpseFactory->EmbalmedCorpseAdded += retry;
        WaitFor(CharacterView::EmotionType::WaitStorage);
    }
}

void FarewellRoomLogic::MoveToStartCycle() {
    WalkTo(_place->GetNode(), {this, &FarewellRoomLogic::StartFarewell});
}

void FarewellRoomLogic::StartFarewell() {
    if (PutOffWhileBlocked({this, &FarewellRoomLogic::StartFarewell})) {
        return;
    }
    LayOutCorpse();
    _book = CharacterItemView::Find(_place->GetNode(), "hand");
    _bookPlace = _book != nullptr ? _book->GetNode().Parent() : nullptr;
    Character->TakeItem(_book);
    StartProgressCycle();
}

void FarewellRoomLogic::EndProgressCycle() {
    if (_book != nullptr) {
        Character->PutItem(_book, _bookPlace);
    }
    HandOver();
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::FarewellCycleEnded);
    BaseRoomLogic::EndProgressCycle();
}

void FarewellRoomLogic::HandOver() {
    PointView* bier = PointView::Find(_place->GetNode(), MapPoints::Type::EmbalmingCorpsePlace);
    if (bier == nullptr) {
        Log::Error("EndProgressCycle corpsePoint == null");
        _corpseFactory->RemoveCorpse(_corpseView);
        return;
    }
    // Only a corpse that the tutorial made up can still be lying here. Once the porters have claimed it they come for
    // it all the same; if not, it makes way.
    if (_place->GetCorpse() != nullptr) {
        _corpseFactory->RemoveCorpse(bier->GetNode().FindInChildren<CorpseView>());
    }
    _currentCorpse->AttachTransform(bier);
    _place->AddCorpse(_currentCorpse);
}

} // namespace qa

#include "game/world/points/WorkPoints.h"

#include "game/characters/rooms/CleanerLogic.h"
#include "game/characters/vehicles/FuneralDriverLogic.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/world/rooms/RoomItemView.h"

namespace qa {

namespace {

/// The tutorials that show a burial, which must not keep the player waiting.
constexpr int BurialTutorialId = 2;
constexpr int SecondBurialTutorialId = 1002;
constexpr float TutorialBurialSeconds = 5;

} // namespace

QA_COMPONENT(WorkPlacePointView);
QA_COMPONENT(CallCenterPointView);
QA_COMPONENT(CorpsePorterPointView);
QA_COMPONENT(EmbalmingTablePointView);
QA_COMPONENT(DriverWorkPointView);
QA_COMPONENT(CleanerPointView);
QA_COMPONENT(CemeteryWorkPointView);

SharedBehaviour CorpsePorterPointView::GetPointLogic() {
    return nullptr; // PENDING: a new `CorpsePorterBehaviour` for this point.
}

void EmbalmingTablePointView::Init() {
    RoomPointView::Init();
    // PENDING: an `EmbalmingLogic` for this point as its `CharacterLogic`.
}

void DriverWorkPointView::Init() {
    RoomPointView::Init();
    _levelEvents->OnEventCreated += {this, &DriverWorkPointView::OnEventCalled};
    CharacterLogic = MakeBehaviour<FuneralDriverLogic>(*this);
}

void DriverWorkPointView::OnEventCalled() {
    // Announcing a place that is taken would turn its hearse grey, as if it had no driver.
    if (IsAvailable()) {
        OnAvailable();
    }
}

void CleanerPointView::Init() {
    RoomPointView::Init();
    CharacterLogic = MakeBehaviour<CleanerLogic>(this);
}

SharedBehaviour CemeteryWorkPointView::GetPointLogic() {
    // PENDING: a new `GardenerLogic` when `CharacterType()` is exactly `Gardener`, else a new `CemeteryWorkLogic`.
    return CharacterLogic;
}

float CemeteryWorkPointView::CycleSeconds() const {
    const int tutorial = _tutorial->CurrentTutorialId();
    return tutorial == BurialTutorialId || tutorial == SecondBurialTutorialId
               ? TutorialBurialSeconds
               : Item()->GetParamValue(GameParamType::CycleDelay);
}

} // namespace qa

/*
 * Gives workers their behaviour at each kind of work place. Some points build one logic in Init
 * and keep it in CharacterLogic, so that the same object serves one worker after another; others
 * build a new behaviour on each GetPointLogic call. The hearse's bay also listens for town events,
 * and the cemetery's point changes its cycle length while certain tutorials run.
 */
#include "game/characters/points/WorkPoints.h"

#include "game/characters/porters/CorpsePorterBehaviour.h"
#include "game/characters/rooms/CleanerLogic.h"
#include "game/characters/vehicles/FuneralDriverLogic.h"
#include "game/characters/work/EmbalmingLogic.h"
#include "game/characters/work/GraveLogics.h"
#include "game/data/ContentIds.h"
#include "game/data/ITutorials.h"
#include "game/world/points/ITownEvents.h"
#include "game/world/rooms/RoomItemView.h"

namespace qa {

namespace {

/// The tutorials that show a burial must not keep the player waiting.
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
    return MakeBehaviour<CorpsePorterBehaviour>();
}

void EmbalmingTablePointView::Init() {
    RoomPointView::Init();
    CharacterLogic = MakeBehaviour<EmbalmingLogic>(this);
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

// The type the point serves is read on each call, and the new logic starts without anything left
// over from an earlier worker.
SharedBehaviour CemeteryWorkPointView::GetPointLogic() {
    if (CharacterType() == CharacterType::Gardener) {
        return MakeBehaviour<GardenerLogic>(this);
    }
    return MakeBehaviour<CemeteryWorkLogic>(this);
}

float CemeteryWorkPointView::CycleSeconds() const {
    // In the Burial or Skill tutorial a cycle takes 5 seconds, whatever the item's CycleDelay
    // says. At other times the value comes from the item, so the point needs one.
    const int tutorial = _tutorial->CurrentTutorialId();
    return tutorial == TutorialIds::Burial || tutorial == TutorialIds::Skill
               ? TutorialBurialSeconds
               : Item()->GetParamValue(GameParamType::CycleDelay);
}

} // namespace qa

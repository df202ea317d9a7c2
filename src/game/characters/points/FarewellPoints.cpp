/*
 * Keeps the farewell room's corpse and its show coffin. AddCorpse stores the corpse and announces
 * it, GetCorpse hands it over, and ClearCorpse then frees the place for the next. The coffin runs
 * beside this on its own: it closes, vanishes, and comes back open after a delay.
 */
#include "game/characters/points/FarewellPoints.h"

#include <utility>

#include "engine/animation/Animation.h"
#include "engine/scene/Fields.h"
#include "game/characters/work/FarewellRoomLogic.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/world/corpses/CorpseView.h"
#include "game/world/views/VisualView.h"

namespace qa {

namespace {

constexpr float NewCoffinSeconds = 3;

} // namespace

QA_COMPONENT(FarewellWorkPointView);
QA_COMPONENT(FarewellCoffinAnimation);

void FarewellWorkPointView::Init() {
    RoomPointView::Init();
    CharacterLogic = MakeBehaviour<FarewellRoomLogic>(this);
}

void FarewellWorkPointView::AddCorpse(SharedCorpse corpse) {
    // The flag is read before the move, which leaves the parameter null. The corpse passed in must
    // not be null.
    _standInShown = corpse->IsStandIn;
    _corpseObject = std::move(corpse);
    CorpseAdded();
}

void FarewellWorkPointView::ClearCorpse() {
    _standInShown = false;
    OnAvailable();
}

SharedCorpse FarewellWorkPointView::GetCorpse() {
    // Leaves null behind, so a second call can't hand out the same corpse again.
    return std::exchange(_corpseObject, nullptr);
}

bool FarewellWorkPointView::HasCorpse() const {
    // Looks at the scene and not at _corpseObject, so it can still be true after GetCorpse, for as
    // long as the view lies under this node.
    return GetNode().FindInChildren<CorpseView>() != nullptr;
}

float FarewellWorkPointView::CycleSeconds() const {
    return _flags->Has(GameFlag::TutorialRunning) ? _balance->DefaultBalance().TutorialCycleDelay
                                                  : RoomPointView::CycleSeconds();
}

void FarewellCoffinAnimation::Describe(Fields& fields) {
    PointView::Describe(fields);
    fields("visuals", _visuals);
    fields.Required("coffinPoint", _coffinPoint);
    fields.Required("animation", _animation);
}

void FarewellCoffinAnimation::CloseCoffin() {
    _animation->Play("close");
}

void FarewellCoffinAnimation::DeactivateCoffin() {
    for (VisualView* visual : _visuals) {
        visual->Hide();
    }
    // ActivateCoffin undoes the hiding 3 seconds later.
    InvokeSystem::StartInvoke({this, &FarewellCoffinAnimation::ActivateCoffin}, NewCoffinSeconds);
}

void FarewellCoffinAnimation::ActivateCoffin() {
    for (VisualView* visual : _visuals) {
        visual->SmoothAppear();
    }
    _animation->Play("open");
}

} // namespace qa

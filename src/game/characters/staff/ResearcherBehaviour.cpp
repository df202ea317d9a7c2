/*
 * Moves a character from one idle spot to the next. Each step reserves the new spot and strolls
 * there, and the pause on arrival leads back to RunNextStep.
 */
#include "game/characters/staff/ResearcherBehaviour.h"

#include "game/characters/behaviours/Loitering.h"
#include "game/characters/view/CharacterView.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/points/PointView.h"

namespace qa {

namespace {

constexpr int ResearcherSkin = 3;

} // namespace

void ResearcherBehaviour::Init() {
    Character->ShowSkin(ResearcherSkin);
}

void ResearcherBehaviour::RunNextStep() {
    PointView* spot = Points->GetRandomPoint(MapPoints::Type::IdleWalk, RoomType::Research);
    if (spot == nullptr) {
        Loitering::AfterPause({this, &ResearcherBehaviour::RunNextStep});
        return;
    }
    // Freed only after the search, so the old spot stays held during the pick and, when nothing is
    // found, through the pause.
    Points->FreePoint(TargetPoint());
    spot->SetAvailable(false);
    Loitering::StrollTo(*Character, *spot, {this, &ResearcherBehaviour::WaitInPoint});
}

void ResearcherBehaviour::WaitInPoint() {
    Loitering::MaybeSettle(*Character);
    Loitering::AfterPause({this, &ResearcherBehaviour::RunNextStep});
}

} // namespace qa

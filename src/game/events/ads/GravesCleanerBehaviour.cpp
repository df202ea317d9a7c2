/*
 * Keeps the sexton strolling between points of the cemetery until he is sent away. Two methods
 * drive each other in a loop: GoToIdlePoint reserves a point and walks him there, and
 * ArriveAtIdlePoint plays the waving and schedules GoToIdlePoint again after 3 to 7 seconds.
 * _lastIdlePoint is the point he holds, released on the next move or in Destroy.
 */
#include "engine/scene/Node.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/Random.h"
#include "game/events/ads/AdEventBehaviour.h"
#include "game/events/ads/LevelAdEvent.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {

namespace {

constexpr std::string_view WavingState = "sign_waving";
constexpr float MinWait = 3;
constexpr float MaxWait = 7;
constexpr float Facing = 45;

} // namespace

void GravesCleanerBehaviour::Init() {
    Character->ShowGravesCleaner(false);
    Character->ShowVisual();
    AdEventBehaviour::Init();
}

void GravesCleanerBehaviour::RunNextStep() {
    // It never queues in the hall: the player taps it where it stands.
    if (Flags->Has(GameFlag::TutorialFinished)) {
        GoToIdlePoint();
    } else {
        End();
    }
}

void GravesCleanerBehaviour::GoToIdlePoint() {
    PointView* spot = Points->GetRandomPoint(MapPoints::Type::IdleWalk, RoomType::Cemetery);
    // With no point to be had he stays where he is, keeps his old one reserved and asks again in 3
    // to 7 seconds.
    if (spot == nullptr) {
        InvokeSystem::StartInvoke({this, &GravesCleanerBehaviour::GoToIdlePoint}, Random::Range(MinWait, MaxWait));
        return;
    }
    Character->ShowGravesCleaner(false);
    // Released only once a new point is found, so he still holds the old one during the search.
    MapPointsFactory::FreePoint(_lastIdlePoint);
    _lastIdlePoint = spot;
    spot->SetAvailable(false);
    Character->GoTo(spot->GetNode(), {this, &GravesCleanerBehaviour::ArriveAtIdlePoint}, WalkPriority::Stroll);
    SetTargetPoint(spot);
    if (spot->Key().empty()) {
        Character->SetStopDistance(Random::Range(0.0F, 1.0F));
    }
}

void GravesCleanerBehaviour::ArriveAtIdlePoint() {
    Character->ShowGravesCleaner(true);
    Character->GetNode().SetRotation(FromEuler(Vec3(0, Facing, 0)));
    Character->Animate(WavingState, 0, false);
    InvokeSystem::StartInvoke({this, &GravesCleanerBehaviour::GoToIdlePoint}, Random::Range(MinWait, MaxWait));
}

void GravesCleanerBehaviour::Leave() {
    // Drop the pending stroll first, or it would send him to another point while he is leaving.
    InvokeSystem::CancelInvoke({this, &GravesCleanerBehaviour::GoToIdlePoint});
    GoAway();
}

void GravesCleanerBehaviour::Destroy() {
    InvokeSystem::CancelInvoke({this, &GravesCleanerBehaviour::GoToIdlePoint});
    MapPointsFactory::FreePoint(_lastIdlePoint);
    AdEventBehaviour::Destroy();
}

} // namespace qa

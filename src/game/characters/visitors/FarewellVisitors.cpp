/*
 * Runs two kinds of mourners in the farewell hall, each as a chain of timers and arrival calls.
 * The returning one loops: it finds a place, walks there, mourns for 10 to 12 seconds, strolls
 * back to its start point, stays hidden for another 10 to 12 and begins again. The tutorial one
 * gets its point at once, mourns for 5 seconds, heads for an exit and is removed 3 seconds later.
 * Each step starts the next, so one that returned without doing so would break the chain.
 */
#include "game/characters/visitors/FarewellVisitors.h"

#include <array>

#include "engine/scene/Node.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/Random.h"
#include "game/save/SaveSystem.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

constexpr float MinCrySeconds = 10;
constexpr float MaxCrySeconds = 12;
constexpr float MinAbsenceSeconds = 10;
constexpr float MaxAbsenceSeconds = 12;
constexpr float NoPlaceRetrySeconds = 10;
constexpr std::array SkinIds{15, 16, 17, 18, 19};
constexpr std::array EventSkinIds{48, 49, 50, 51};

constexpr float TutorialCrySeconds = 5;
constexpr float TutorialLeavingSeconds = 3;

} // namespace

JustVisitorBehaviour::JustVisitorBehaviour(PointView& startPoint) : _startPoint(&startPoint) {
    IsRepeatable = true;
}

void JustVisitorBehaviour::Init() {
    MournerBehaviour::Init();
    Character->HideVisual();
    Character->ForceMoveTo(&_startPoint->GetNode());
    StartWork();
}

void JustVisitorBehaviour::StartWork() {
    PointView* place = FindPlace(RoomType::Farewell);
    // The visitor is still hidden here, by Init the first time and by Waiting later, so nobody
    // sees it wait for a place.
    if (place == nullptr) {
        InvokeSystem::StartInvoke({this, &JustVisitorBehaviour::StartWork}, NoPlaceRetrySeconds);
        return;
    }
    // Done before the character is shown, so that the change into somebody else is not seen.
    RepaintSkin();
    Character->ShowVisual();
    GoToPlace(*place, {this, &JustVisitorBehaviour::FarewellWork});
}

void JustVisitorBehaviour::RepaintSkin() {
    const bool isEvent = _saveSystem->GetCurrentLocation().Type == LevelType::LongTimeEvent;
    Character->ShowSkin(isEvent ? Random::RandomValue(EventSkinIds) : Random::RandomValue(SkinIds));
}

void JustVisitorBehaviour::FarewellWork() {
    Mourn();
    InvokeSystem::StartInvoke({this, &JustVisitorBehaviour::MoveBack}, Random::Range(MinCrySeconds, MaxCrySeconds));
}

void JustVisitorBehaviour::MoveBack() {
    StopMourning();
    StrollTo(*_startPoint, {this, &JustVisitorBehaviour::Waiting});
}

void JustVisitorBehaviour::Waiting() {
    Character->HideVisual();
    InvokeSystem::StartInvoke({this, &JustVisitorBehaviour::StartWork},
                              Random::Range(MinAbsenceSeconds, MaxAbsenceSeconds));
}

void TutorialVisitorBehaviour::Init() {
    MournerBehaviour::Init();
    Character->ShowSkinVisitorRandomLocation();
}

void TutorialVisitorBehaviour::RunNextStep() {
    RoomView* room = _rooms->GetRoom(RoomType::Farewell);
    PointView* place = room != nullptr ? Points->GetRoomPoint(*this, *room, true) : nullptr;
    // Without the room or a point in it, the visit is over at once and End removes the character.
    if (place == nullptr) {
        End();
        return;
    }
    SetTargetPoint(place);
    Mourn();
    InvokeSystem::StartInvoke({this, &TutorialVisitorBehaviour::GoAway}, TutorialCrySeconds);
}

void TutorialVisitorBehaviour::GoAway() {
    StopMourning();
    if (PointView* exit = Points->GetRandomPoint(MapPoints::Type::Exit)) {
        Character->GoTo(exit->GetNode(), nullptr, WalkPriority::Work);
    }
    // The removal hangs on the timer and not on arrival, so it also comes when there is no exit or
    // the way there takes longer.
    InvokeSystem::StartInvoke({this, &TutorialVisitorBehaviour::End}, TutorialLeavingSeconds);
}

void TutorialVisitorBehaviour::End() {
    // Taken before the base class ends, so that the removal does not depend on what `Character`
    // holds afterwards.
    CharacterView& character = *Character;
    MournerBehaviour::End();
    _characters->RemoveCharacterView(character);
}

} // namespace qa

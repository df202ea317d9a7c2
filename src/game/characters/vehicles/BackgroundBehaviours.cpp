/*
 * Fills the town with cars and passers-by that travel between random spawn points, and removes one
 * whose points cannot be found. A car gets its route in Init and a new speed on each tick. A
 * walker loops between RunNextStep and its own End.
 */
#include "game/characters/vehicles/BackgroundBehaviours.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Physics.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/vehicles/VehicleFactory.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/points/PointView.h"

namespace qa {

namespace {

constexpr LayerMask Obstacles = 1U << 11;
/// A driver looks as far as the car goes in this many steps, and a little further.
constexpr float LookAheadSteps = 30;
constexpr float LookAheadMargin = 0.2F;
constexpr float BrakingPerStep = 0.05F;
constexpr float SecondsBetweenWalks = 2;

} // namespace

void BackgroundCarBehaviour::Init() {
    const PointView* from = Points->GetRandomPoint(MapPoints::Type::CarSpawn);
    PointView* to = Points->GetRandomPoint(MapPoints::Type::CarSpawn);
    if (from == nullptr || to == nullptr) {
        _vehicleFactory->RemoveVehicle(*Car);
        return;
    }
    Car->UpdateSpeed(Car->CruisingSpeed());
    Car->SetSkin(CarView::SkinType::Default);
    Car->PlaceAt(*from);
    Car->MoveToRoadLine(0);
    Car->MoveToPoint(*to, {this, &BackgroundCarBehaviour::End});
}

void BackgroundCarBehaviour::Tick(float deltaTime) {
    const Node& body = Car->Body();
    // At a cruising speed of 2 and a tick of 0.02 seconds this gives 2 * 0.02 * 30 + 0.2 = 1.4.
    // The current speed would not do: a car that has braked to 0 would look only 0.2 ahead and set
    // off again.
    const float reach = Car->CruisingSpeed() * deltaTime * LookAheadSteps + LookAheadMargin;
    const bool isBlocked = _physics->Raycast({body.Position(), body.Forward()}, reach, Obstacles).has_value();
    // Braking takes off 0.05 a tick, whatever the tick's length, so a car at speed 2 stops after
    // 40 blocked ticks. A clear road restores the cruising speed at once.
    Car->UpdateSpeed(isBlocked ? std::max(0.0F, Car->Speed() - BrakingPerStep) : Car->CruisingSpeed());
}

void BackgroundCharacterBehaviour::RunNextStep() {
    const PointView* from = Points->GetRandomPoint(MapPoints::Type::CharacterSpawn);
    const PointView* to = Points->GetRandomPoint(MapPoints::Type::CharacterSpawn);
    if (from == nullptr || to == nullptr) {
        _charactersFactory->RemoveCharacterView(*Character);
        return;
    }
    // The jump and the change of skin come before ShowVisual, while the walker is still hidden by
    // End.
    Character->ForceMoveTo(&from->GetNode());
    Character->ShowSkinRandomLocation();
    Character->ShowVisual();
    Character->GoTo(to->GetNode(), {this, &BackgroundCharacterBehaviour::End}, WalkPriority::Stroll);
}

void BackgroundCharacterBehaviour::End() {
    Character->HideVisual();
    InvokeSystem::StartInvoke({this, &BackgroundCharacterBehaviour::RunNextStep}, SecondsBetweenWalks);
}

} // namespace qa

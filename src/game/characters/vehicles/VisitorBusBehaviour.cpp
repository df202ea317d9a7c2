/*
 * Runs the bus in an endless round: wait for the respawn time, drive from the start point to the
 * stop, let visitors out, drive to the end point and wait again. `End` closes the round by calling
 * `RunNextStep`. The visitors are created up front in `Init` and used again on later rounds, with
 * new ones added when none is free. The first drive is held back until the flag that opens the bus
 * is set.
 */
#include "game/characters/vehicles/VisitorBusBehaviour.h"

#include "engine/scene/Node.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/vehicles/CarView.h"
#include "game/characters/visitors/Passengers.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/Random.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/points/PointView.h"

namespace qa {

namespace {

constexpr int TutorialVisitors = 3;
constexpr float SecondsBetweenVisitors = 0.4F;

PointView* FirstPointBelow(const PointView& point) {
    // The search is taken to list `point` itself first, so index 1 is the first one below it.
    const std::vector<PointView*> points = point.GetNode().FindAllInChildren<PointView>(Inactive::Include);
    return points.size() > 1 ? points[1] : nullptr;
}

} // namespace

void VisitorBusBehaviour::Init() {
    _startPoint = Points->GetRandomPoint(MapPoints::Type::BusSpawn);
    _stopPoint = Points->GetRandomPoint(MapPoints::Type::BusStop);
    _endPoint = Points->GetRandomPoint(MapPoints::Type::BusEnd);
    _characterPoint = _stopPoint != nullptr ? FirstPointBelow(*_stopPoint) : nullptr;
    Car->GetNode().SetActive(false);
    // A missing stop is covered as well, since it leaves `_characterPoint` null. Without a full
    // route no visitor is made and the round never starts, so the bus stays hidden.
    if (_startPoint == nullptr || _characterPoint == nullptr || _endPoint == nullptr) {
        return;
    }
    for (int i = 0; i < _balance->DefaultBalance().MaxVisitorBus; ++i) {
        SpawnCharacter();
    }
    RunNextStep();
}

void VisitorBusBehaviour::RunNextStep() {
    Car->SetSkin(CarView::SkinType::Bus);
    InvokeSystem::StartInvoke({this, &VisitorBusBehaviour::Spawn}, _balance->DefaultBalance().SecondRespawnBus);
}

void VisitorBusBehaviour::ForceCall() {
    for (VisitorBehaviour* visitor : _visitors) {
        // The handles do not own the visitors, so an entry can have become null.
        if (visitor != nullptr) {
            visitor->OnCarArrived();
        }
    }
}

CharacterView* VisitorBusBehaviour::FirstCharacter() const {
    return _visitors.size() > 1 && _visitors[1] != nullptr ? _visitors[1]->Character.Get() : nullptr;
}

VisitorBehaviour* VisitorBusBehaviour::SpawnCharacter() {
    const auto visitor = MakeBehaviour<VisitorBehaviour>(*_characterPoint);
    _charactersFactory->SpawnCustomCharacter(visitor);
    return _visitors.emplace_back(visitor.get());
}

void VisitorBusBehaviour::Spawn() {
    if (!_flags->Has(GameFlag::VisitorBusOpened)) {
        // The round pauses here, and `OnFlagSet` takes it up again by calling `Spawn` once more.
        _flags->OnFlagSet += {this, &VisitorBusBehaviour::OnFlagSet};
        return;
    }
    Car->GetNode().SetActive(true);
    Car->PlaceAt(*_startPoint);
    Car->MoveToRoadLine(0);
    Car->MoveToPoint(*_stopPoint, {this, &VisitorBusBehaviour::Stop});
}

void VisitorBusBehaviour::OnFlagSet(GameFlag flag) {
    if (flag == GameFlag::VisitorBusOpened) {
        _flags->OnFlagSet -= {this, &VisitorBusBehaviour::OnFlagSet};
        Spawn();
    }
}

void VisitorBusBehaviour::Stop() {
    Car->StopEngine();
    // Unloading takes several frames, so it runs as a routine of the car.
    Car->StartRoutine(Unload());
}

Routine VisitorBusBehaviour::Unload() {
    const BalanceConfig& balance = _balance->DefaultBalance();
    const int count = _flags->Has(GameFlag::TutorialRunning)
                          ? TutorialVisitors
                          : Random::Range(balance.MinVisitorBus, balance.MaxVisitorBus);
    for (int i = 0; i < count; ++i) {
        // The wait comes before each visitor: in the tutorial the three step out 0.4, 0.8 and 1.2
        // seconds after the stop.
        co_await Wait::Seconds(SecondsBetweenVisitors);
        LetOut(i);
    }
    // Raised only after the last visitor was let out.
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::VisitorBusArrived);
    Car->MoveToPoint(*_endPoint, {this, &VisitorBusBehaviour::End});
}

// Takes the first visitor from `firstCandidate` on whose `Spawn` succeeds. If visitor 1 is gone or
// refuses, a call with 1 goes on to visitor 2, and so on to the end of the list.
void VisitorBusBehaviour::LetOut(std::size_t firstCandidate) {
    for (std::size_t i = firstCandidate; i < _visitors.size(); ++i) {
        if (_visitors[i] != nullptr && _visitors[i]->Spawn()) {
            return;
        }
    }
    // Nobody was free, so the list grows by one, and the newcomer can be picked on later rounds.
    if (VisitorBehaviour* visitor = SpawnCharacter()) {
        visitor->Spawn();
    }
}

} // namespace qa

/*
 * Runs the part that the crashes share: corpses fall one by one, wait for hearses and are taken or
 * cleared away. A subclass plays its crash and calls SpawnCorpses; a timer repeats SpawnNextCorpse
 * until the count is used up, and StartWaiting announces the event. Each hearse then goes through
 * OnCarArrived, LoadCorpse and CloseCar, and the last corpse taken calls EndEvent. _corpses lists
 * what still lies there, through handles that may turn null, so it is swept before it is relied on
 * for loading.
 */
#include "game/events/crashes/OneTimeEvent.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/characters/vehicles/CarView.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/Random.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/ui/framework/feedback/Bubble.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/corpses/CorpseView.h"

namespace qa {

namespace {

constexpr float CorpseInterval = 0.3F;
constexpr float PuffScale = 0.5F;
constexpr float LoadingSeconds = 0.5F;
constexpr float FullTurn = 360;

} // namespace

void OneTimeEvent::Describe(Fields& fields) {
    MapEventPointView::Describe(fields);
    fields("eventType", _eventType);
}

void OneTimeEvent::Validate() const {
    MapEventPointView::Validate();
    if (Id() >= 0) {
        throw ContentError(Source(), "a crash needs a negative point id, which no balance row has");
    }
    if (_eventType == OneTimeEventType::None) {
        throw ContentError(Source(), "a crash needs its eventType");
    }
}

void OneTimeEvent::OnDestroyLevel() {
    _corpses.clear();
    _corpsePoints.clear();
    _car = nullptr;
    _state = EventState::None;
    RemoveBubble();
    MapEventPointView::OnDestroyLevel();
}

Vec3 OneTimeEvent::CameraFocusPoint() const {
    return GetNode().Position();
}

void OneTimeEvent::StartEvent() {
    _state = EventState::Playing;
}

void OneTimeEvent::SpawnCorpses(std::vector<PointView*> points) {
    _corpsePoints.assign(points.begin(), points.end());
    // With 3 in the balance and 5 places the count is 3, and the corpses fall at places 2, 1 and
    // 0, while 3 and 4 stay free.
    _corpseCount = std::min(Balance->DefaultBalance().OneTimeEventCorpses, static_cast<int>(points.size()));
    SpawnNextCorpse();
}

void OneTimeEvent::SpawnNextCorpse() {
    // Reached one interval after the last corpse: three of them fall at 0, 0.3 and 0.6 s, and the
    // waiting starts at 0.9 s. With a count of 0 it starts at once.
    if (_corpseCount <= 0) {
        StartWaiting();
        return;
    }
    --_corpseCount;
    PointView* place = _corpsePoints[_corpseCount];
    // A place that is gone costs its corpse, but the countdown goes on and still reaches
    // StartWaiting.
    if (place != nullptr) {
        CorpseView& corpse = _corpseFactory->SpawnCorpse(place->GetNode());
        corpse.ShowSkin(CorpseObject::PlainSkin);
        corpse.GetNode().SetLocalRotation(FromEuler(Vec3(0, Random::Range(0.0F, FullTurn), 0)));
        _corpses.emplace_back(&corpse);
        _uiFactory->SpawnPoofFx(corpse.GetNode().Position(), PuffScale);
    }
    InvokeSystem::StartInvoke({this, &OneTimeEvent::SpawnNextCorpse}, CorpseInterval);
}

void OneTimeEvent::StartWaiting() {
    // Set before the notifications, so listeners already read Ended.
    _state = EventState::Ended;
    OnStartedWaiting(*this);
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::CrashEventEnded);
}

void OneTimeEvent::OnCarArrived(CarView& car) {
    std::erase_if(_corpses, [](const Handle<CorpseView>& corpse) { return corpse == nullptr; });
    if (_corpses.empty()) {
        // The corpses were cleared away while the hearse was on its way; it goes home empty.
        MapEventPointView::OnCarArrived(car);
        return;
    }
    _car = &car;
    car.OpenBack();
    InvokeSystem::StartInvoke({this, &OneTimeEvent::LoadCorpse}, LoadingSeconds);
}

void OneTimeEvent::LoadCorpse() {
    // Swept again, as corpses may have gone in the half second since the car arrived.
    std::erase_if(_corpses, [](const Handle<CorpseView>& corpse) { return corpse == nullptr; });
    if (!_corpses.empty() && _car != nullptr && _car->CorpsePoint() != nullptr) {
        CorpseView& corpse = *_corpses.front();
        _uiFactory->SpawnPoofFx(corpse.GetNode().Position(), PuffScale);
        Node& load = corpse.GetNode();
        // The parent comes first and the local values are reset after it, so the corpse lies
        // exactly on the car's point and rides along.
        load.SetParent(&_car->CorpsePoint()->GetNode());
        load.SetLocalPosition(Vec3(0));
        load.SetLocalRotation(Quat(1, 0, 0, 0));
        load.SetLocalScale(Vec3(1));
        _corpses.erase(_corpses.begin());
    }
    // EndEvent is virtual, so taking the last corpse also puts the subclass's vehicle away.
    // CloseCar is scheduled after it and still runs.
    if (_corpses.empty()) {
        EndEvent();
    }
    InvokeSystem::StartInvoke({this, &OneTimeEvent::CloseCar}, LoadingSeconds);
}

void OneTimeEvent::CloseCar() {
    if (_car != nullptr) {
        _car->CloseBack();
        Car = _car;
    }
    _car = nullptr;
    End();
}

void OneTimeEvent::EndEvent() {
    // Goes by the children of this node, not by _corpses, so a corpse whose handle was dropped but
    // which still hangs here is removed too.
    for (CorpseView* corpse : GetNode().FindAllInChildren<CorpseView>(Inactive::Include)) {
        _corpseFactory->RemoveCorpse(corpse);
    }
    // The pool hands these out again, so none of them may be counted at the next crash.
    _corpses.clear();
    // Together with the cancelled timer this stops a fall of corpses that is still under way.
    _corpseCount = 0;
    InvokeSystem::CancelInvoke({this, &OneTimeEvent::SpawnNextCorpse});
    _state = EventState::None;
    OnCompleteEvent(*this);
}

void OneTimeEvent::DrawBubble(std::string_view key, bool isText, Vec3 position, float seconds) {
    // This also cancels the timer of the previous bubble, which would otherwise take the new one
    // down early.
    RemoveBubble();
    Bubble& bubble = _uiFactory->SpawnBubble();
    if (isText) {
        bubble.ShowText(key);
    } else {
        bubble.Show(key, true);
    }
    bubble.GetNode().SetPosition(position);
    _bubble = &bubble;
    // With 0 or less the bubble stays up until something calls RemoveBubble.
    if (seconds > 0) {
        InvokeSystem::StartInvoke({this, &OneTimeEvent::RemoveBubble}, seconds);
    }
}

void OneTimeEvent::DrawEmotion(UIFactory::EmotionType emotion, Vec3 position, float seconds) {
    RemoveBubble();
    Bubble& bubble = _uiFactory->SpawnEmotion(emotion);
    bubble.GetNode().SetPosition(position);
    _bubble = &bubble;
    InvokeSystem::StartInvoke({this, &OneTimeEvent::RemoveBubble}, seconds);
}

void OneTimeEvent::RemoveBubble() {
    InvokeSystem::CancelInvoke({this, &OneTimeEvent::RemoveBubble}, true);
    if (_bubble != nullptr) {
        _uiFactory->RemoveBubble(_bubble);
        _bubble = nullptr;
    }
}

} // namespace qa

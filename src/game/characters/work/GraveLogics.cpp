/*
 * Runs the working rounds of the grave digger and the gardener. RunNextStep looks for a grave in
 * the wanted state; if there is one, the worker walks to it and a progress cycle starts on
 * arrival, and if not, the worker strolls between idle points while listening to the cemetery's
 * places. Any of these becoming available calls RunNextStep again, which drops the waiting before
 * it looks. The digger's cycle ends by starting the grave's reset, and a grave in reset is what
 * the gardener looks for. Pay is read from the item of the worker's own point, so that point must
 * still be set when PayIncome runs.
 */
#include "game/characters/work/GraveLogics.h"

#include <string>

#include "engine/object/Numbers.h"
#include "engine/scene/Node.h"
#include "game/characters/behaviours/Loitering.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/views/CharacterItemView.h"

namespace qa {

namespace {

constexpr int MaxGravesInRound = 3;

/// Null when it has none.
PointView* GardenerSpot(const GravePointView& grave) {
    for (PointView* point : grave.GetNode().FindAllInChildren<PointView>()) {
        if (point->Type() == MapPoints::Type::WorkPlace && point->Serves(CharacterType::Gardener)) {
            return point;
        }
    }
    return nullptr;
}

} // namespace

void GraveLogic::StartWaiting() {
    // Listens to every place, since any of them may be the next to offer work. The first to call
    // leads to StopWaiting, which unsubscribes from all of them.
    for (PointView* grave : Points->GetCemeteryCorpsePlaces()) {
        grave->OnAvailable += {this, &GraveLogic::RunNextStep};
    }
    MoveToIdlePoint();
}

void GraveLogic::StopWaiting() {
    for (PointView* grave : Points->GetCemeteryCorpsePlaces()) {
        grave->OnAvailable -= {this, &GraveLogic::RunNextStep};
    }
    // Without this, a stroll still pending from the last pause would lead the worker away from the
    // grave just found.
    InvokeSystem::CancelInvoke({this, &GraveLogic::MoveToIdlePoint});
}

void GraveLogic::MoveToWork(PointView& place) {
    LeaveIdlePoint();
    Points->RemoveFromQueue(*this);
    SetTargetPoint(&place);
    Character->GoTo(place.GetNode(), {this, &GraveLogic::StartProgressCycle}, WalkPriority::Work);
}

void GraveLogic::PayIncome(GetCurrencyPlace place) {
    const float income = Point->Item()->GetIncome();
    _game->AddCurrency(GameParamType::Soft, income, place);
    const Vec3 position = Character->GetNode().Position();
    Character->ShowMoneyFx(position, 1);
    _uiFactory->SpawnTextFx("+$" + std::to_string(ToInt(income)), position);
}

void GraveLogic::MoveToIdlePoint() {
    PointView* spot = ChooseIdlePoint();
    if (spot == nullptr) {
        // The old idle point is kept in this case, as the worker has nowhere else to go.
        Loitering::AfterPause({this, &GraveLogic::MoveToIdlePoint});
        return;
    }
    // Must come before the field is overwritten, or the old spot would stay taken with nobody left
    // to free it.
    LeaveIdlePoint();
    _lastIdlePoint = spot;
    spot->SetAvailable(false);
    Loitering::StrollTo(*Character, *spot, {this, &GraveLogic::WaitInPoint});
}

void GraveLogic::WaitInPoint() {
    Loitering::MaybeSettle(*Character);
    InvokeSystem::CancelInvoke({this, &GraveLogic::MoveToIdlePoint});
    Loitering::AfterPause({this, &GraveLogic::MoveToIdlePoint});
}

void GraveLogic::LeaveIdlePoint() {
    Points->FreePoint(_lastIdlePoint);
    // Forgotten once freed, so that a later call cannot free a spot that someone else has taken
    // since.
    _lastIdlePoint = nullptr;
}

// The grave digger.

void CemeteryWorkLogic::RunNextStep() {
    StopWaiting();
    // A grave held from an earlier call is kept, so calling again leads to the same grave and not
    // to a second one.
    if (_currentGrave == nullptr) {
        _currentGrave = Points->GetGravePlace(GravePointView::State::ReadyToWork, true);
    }
    if (_currentGrave == nullptr) {
        StartWaiting();
        return;
    }
    MoveToWork(*_currentGrave);
    if (_flags->Has(GameFlag::TutorialRunning)) {
        Character->ForceMoveTo();
    }
}

PointView* CemeteryWorkLogic::ChooseIdlePoint() const {
    return Points->GetRandomCemeteryIdleWalkPoint();
}

void CemeteryWorkLogic::StartProgressCycle() {
    TakeShovel();
    BaseRoomLogic::StartProgressCycle();
}

// The rack is a long way off, so the shovel does not fly from it.
void CemeteryWorkLogic::TakeShovel() {
    _shovel = Point->GetNode().FindInChildren<CharacterItemView>();
    if (_shovel == nullptr) {
        return;
    }
    // Remembered before TakeItem can move the shovel to another parent; EndProgressCycle puts it
    // back here.
    _shovelPlace = _shovel->GetNode().Parent();
    Character->TakeItem(_shovel);
    // Only a shovel that has really changed parents is moved to its new parent's origin. One left
    // on the rack would be shifted out of place.
    if (_shovel->GetNode().Parent() != _shovelPlace) {
        _shovel->GetNode().SetLocalPosition(Vec3(0));
    }
}

void CemeteryWorkLogic::EndProgressCycle() {
    BaseRoomLogic::EndProgressCycle();
    _currentGrave->StartReset(false);
    if (_shovel != nullptr) {
        Character->PutItem(_shovel, _shovelPlace);
    }
    Points->FreePoint(Point);
    PayIncome(GetCurrencyPlace::Graveyard);
    SetTargetPoint(nullptr);
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::CorpseBuried);
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::CorpseBuried);
}

// The gardener.

void GardenerLogic::RunNextStep() {
    StopWaiting();
    _currentGrave = Points->GetGravePlace(GravePointView::State::Reset, true, nullptr, _graves);
    if (_currentGrave == nullptr) {
        StartWaiting();
    } else if (PointView* spot = GardenerSpot(*_currentGrave)) {
        MoveToWork(*spot);
    }
}

PointView* GardenerLogic::ChooseIdlePoint() const {
    return Points->GetRandomPoint(MapPoints::Type::IdleWalk, RoomType::Cemetery);
}

void GardenerLogic::StartProgressCycle() {
    BaseRoomLogic::StartProgressCycle();
    _currentGrave->Cleared += {this, &GardenerLogic::OnGraveCleared};
}

// The grave's reset can run out before the gardener's own cycle does. The cycle is then cut short,
// and the grave still counts as tended and is paid for.
void GardenerLogic::OnGraveCleared() {
    EndProgressCycle();
    End();
}

void GardenerLogic::End() {
    _currentGrave->Cleared -= {this, &GardenerLogic::OnGraveCleared};
    StayAfterCycle();
    _graves.push_back(_currentGrave);
    // The end of a reset frees the grave by itself, and waiting porters may have taken it already.
    if (_currentGrave->CurrentState() == GravePointView::State::Reset) {
        _currentGrave->GraveCare();
        Points->FreePoint(_currentGrave);
    }
    PayIncome(GetCurrencyPlace::Gardener);
    // The grave just tended is already in the list: after the first and second the sizes 1 and 2
    // are below 3 and the round goes on, and after the third it ends. Only then is the gardener's
    // own point freed.
    if (std::ssize(_graves) < MaxGravesInRound) {
        RunNextStep();
        return;
    }
    Points->FreePoint(Point);
    BaseRoomLogic::End();
}

} // namespace qa

/*
 * Runs one grave through its cycle: PrepareForCorpse marks it, SetCorpse lays the coffin,
 * StartReset buries it and starts the timer, and OnResetComplete empties the grave again. _state
 * decides what most of these calls do, and the visuals and flowers follow it through UpdateItem.
 * The lists of corpses and timers live in the corpse factory, so entries are added and removed
 * here in step with the state.
 */
#include "game/world/points/GravePointView.h"

#include <utility>

#include <fmt/core.h>

#include "engine/object/Numbers.h"
#include "engine/scene/Fields.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/views/GravePlaceVisualView.h"

namespace qa {

namespace {

constexpr float TutorialResetSeconds = 5;

} // namespace

QA_COMPONENT(GravePointView);

void GravePointView::Describe(Fields& fields) {
    RoomPointView::Describe(fields);
    fields("flowers", _flowers);
    fields("bar", _progressbar);
}

void GravePointView::Init() {
    RoomPointView::Init();
    _corpsePoint = Find(GetNode(), MapPoints::Type::ItemPlace);
    for (GravePlaceVisualView* visual : GetNode().FindAllInChildren<GravePlaceVisualView>(Inactive::Include)) {
        visual->Init();
        _visuals.emplace_back(visual);
    }
    for (PointView* point : GetNode().FindAllInChildren<PointView>(Inactive::Include)) {
        // If the grave were in its own list, hiding the visitor points would switch off the whole
        // grave.
        if (point != this && point->Serves(CharacterType::Visitor)) {
            _visitorsPoints.emplace_back(point);
        }
    }
    ShowVisitorPoints(false);
    UpdateFlowers();
    _boosts->BoostStateChangedEvent += {this, &GravePointView::OnBoostsChanged};
}

void GravePointView::SetState(State state) {
    _state = state;
    UpdateItem();
}

bool GravePointView::IsAvailableWhen(State state) const {
    // A reset without a timer does not qualify; with 30 seconds left it still does, with 29 it
    // does not.
    return _state == state && RoomPointView::IsAvailable() &&
           (state != State::Reset || (Cycle != nullptr && Cycle->LeftValue() >= MinResetSecondsLeft));
}

int GravePointView::GetCountCorpses() const {
    const Boost* boost = _boosts->GetBoostById(BoostIds::CorpsesPerBurial);
    // Without the boost a burial counts for one corpse.
    return boost != nullptr ? ToInt(boost->GetBoostValue()) : 1;
}

int GravePointView::CountBurial() {
    const int count = GetCountCorpses();
    _params->GetParam<GameSystem>(GameParamType::Corpses)->Change(static_cast<float>(count));
    return count;
}

void GravePointView::PrepareForCorpse() {
    GraveCares = 0;
    SetState(State::WaitCorpsePortering);
}

void GravePointView::SetCorpse(SharedCorpse corpse) {
    // Left running, the reset's end would empty the grave with the new coffin in it.
    SkipTime(-1);
    // The coffin already here keeps its place; the new one is only counted and is not stored.
    if (_state == State::ReadyToWork) {
        const int count = CountBurial();
        if (_corpsePoint != nullptr) {
            _uiFactory->SpawnTextFx(fmt::format("+ {}<sprite name=Corpses>", count),
                                    _corpsePoint->GetNode().Position());
        }
        return;
    }
    _corpseFactory->CemeteryCorpses.push_back(corpse);
    _currentCorpse = std::move(corpse);
    SetState(State::ReadyToWork);
    ShowVisitorPoints(true);
    _points->GraveChangedEvent();
    // Asked after SetState, so the search for another place already finds this grave in
    // ReadyToWork. The item whose id is FirstGravePlot is plot 1, the next id plot 2.
    if (Item() != nullptr && _points->GetGravePlaceInItem(Item()->Id()) == nullptr) {
        const int plotNumber = Item()->Id() - CemeteryItems::FirstGravePlot + 1;
        _eventProvider->TriggerEvent(AppEventType::Analytics, GameEvents::CemeteryFull, {plotNumber});
    }
}

void GravePointView::StartReset(bool ignoreStatistic) {
    if (!ignoreStatistic) {
        CountBurial();
    }
    // The exchange empties _currentCorpse while handing its old value to erase, so the grave and
    // the shared list let go together.
    std::erase(_corpseFactory->CemeteryCorpses, std::exchange(_currentCorpse, nullptr));
    _state = State::Reset;
    // A timer that already exists is kept, neither restarted nor listed a second time.
    if (Cycle == nullptr) {
        StartCycle();
        _corpseFactory->CemeteryProgresses.push_back(Cycle);
        UpdateProgressBars();
    }
    CycleDelayComplete.AddOnce({this, &GravePointView::OnResetComplete});
    // Only now, or the gardeners who hear of it would find no time left and stroll on.
    SetAvailable(true);
    CycleEnded();
    UpdateItem();
    ShowVisitorPoints(true);
    // Comes after the timer is sure to exist; the pause then lasts until StartTutorialReset plays
    // it.
    if (_blocked) {
        Cycle->Pause();
    }
}

void GravePointView::OnResetComplete() {
    CycleDelayComplete -= {this, &GravePointView::OnResetComplete};
    // Timers that are gone leave null entries, which are swept here for the whole list and not
    // just for this grave.
    std::erase_if(_corpseFactory->CemeteryProgresses, [](const GameProgress* timer) { return timer == nullptr; });
    // Set before OnAvailable and SetAvailable, so whatever they call finds the grave empty.
    _state = State::Wait;
    if (IsAvailable()) {
        OnAvailable();
    } else {
        SetAvailable(true);
    }
    GraveCares = 0;
    UpdateItem();
    ShowVisitorPoints(false);
    Cleared();
    _points->GraveChangedEvent();
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::GraveCleared);
}

void GravePointView::GraveCare() {
    if (_state == State::Reset) {
        ++GraveCares;
        UpdateFlowers();
    }
}

void GravePointView::SkipTime(float seconds) {
    if (Cycle == nullptr) {
        return;
    }
    if (seconds < 0) {
        Cycle->ForceCompleteProgress();
    } else {
        Cycle->Change(seconds);
    }
}

void GravePointView::Clear() {
    // StartReset leaves a timer running, which SkipTime then completes, so a waiting coffin is
    // buried, counted and cleared in one call. An empty grave without a timer is left as it is.
    if (_state == State::ReadyToWork) {
        StartReset(false);
    }
    SkipTime(-1);
}

void GravePointView::StartTutorialReset() {
    _blocked = false;
    if (Cycle != nullptr) {
        // The target of 5 seconds replaces the cycle's own, and Play lifts the pause that Block
        // led to.
        Cycle->Play().SetTarget(TutorialResetSeconds);
    }
}

float GravePointView::CycleSeconds() const {
    return _flags->Has(GameFlag::TutorialFinished) ? Item()->GetCycleDelay() : Item()->Config().CycleDelay;
}

void GravePointView::OnBoostsChanged(Boost& boost) {
    if (boost.Config().RoomType == RoomType::Cemetery && boost.Config().ParamType == GameParamType::CycleDelay) {
        UpdateCycle();
    }
}

void GravePointView::UpdateProgressBars() {
    if (Cycle != nullptr && _progressbar != nullptr) {
        _progressbar->SetLocalScale({Cycle->ProgressValue(), 1, 1});
    }
}

void GravePointView::UpdateItem() {
    for (GravePlaceVisualView* visual : _visuals) {
        visual->Show(Item() != nullptr ? Item()->Level() : 0, false);
    }
    UpdateFlowers();
}

void GravePointView::UpdateFlowers() {
    for (int i = 0; i < std::ssize(_flowers); ++i) {
        // With 2 cares and 5 flowers, flowers 0 and 1 show; cares beyond the end of the list
        // change nothing.
        _flowers[i]->SetActive(i < GraveCares);
    }
}

void GravePointView::ShowVisitorPoints(bool shown) {
    for (const PointView* point : _visitorsPoints) {
        point->GetNode().SetActive(shown);
    }
}

} // namespace qa

/*
 * Plays tutorials as lists of step functions, one tutorial at a time. StartTutorial checks a
 * request, queues it or turns the balance's rows into steps; StartStep then runs a step and keeps
 * its answer in _awaited. Button, window, tip and game events, and Tick for waits called off, are
 * compared with _awaited, and a match starts the next step, until FinishTutorial saves and looks
 * to the queue. A step may itself end or replace its tutorial while it runs, which _runs reveals.
 * Init must come first, as it connects the level's start, the tips and the saving.
 */
#include "game/meta/tutorial/TutorialSystem.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/object/Log.h"
#include "engine/scene/FrameClock.h"
#include "game/characters/CharactersFactory.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/events/TimelineSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/CollectionExtensions.h"
#include "game/data/ContentIds.h"
#include "game/data/ProjectSettings.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/tutorial/TutorialWindow.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/progression/collections/CollectionFactory.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/LevelView.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/camera/InputSystem.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

// Init sets these when SkipTutorial is on, since the steps that would otherwise open things do not
// run. A flag that a new step sets and that play depends on belongs here too.
constexpr std::array SkippedTutorialFlags = {
    GameFlag::TutorialFinished,
    GameFlag::CharactersOpened,
    GameFlag::DailyQuestOpened,
    GameFlag::VisitorBusOpened,
    GameFlag::EventLocationOpened,
    GameFlag::ServiceRoomsOpened,
    GameFlag::OfflineCorpsesOpened,
    GameFlag::ClickableTrashOpened,
    GameFlag::LocationsOpened,
    GameFlag::UIOpened,
    GameFlag::ResearchesOpened,
    GameFlag::StartOffersOpened,
    GameFlag::AdOffersOpened,
    GameFlag::IsInterstitialActive,
    GameFlag::ManagerTutorialFinished,
    GameFlag::IsOpenFirstHard,
    GameFlag::OpenTutorialTasks,
    GameFlag::EventLocationTutorialEnd,
    // The tutorial opens the crashes in town in one of its steps, and a skipped one must not keep them shut.
    GameFlag::OneTimeEventsOpened,
};

// Gives the first row in the balance's order, or null for an unknown id. The pointer leads into
// the balance's own table, so it is good only while that table stands unchanged.
const TutorialConfig* FirstRow(const BalanceConfig& balance, int id) {
    const auto found = std::ranges::find(balance.Tutorial, id, &TutorialConfig::Id);
    return found != balance.Tutorial.end() ? &*found : nullptr;
}

bool Contains(const std::vector<int>& queue, int id) {
    return std::ranges::find(queue, id) != queue.end();
}

} // namespace

TutorialAwait TutorialAwait::Press(BaseButton* button) {
    TutorialAwait awaited{TutorialNextStepCondition::PressedButton};
    awaited.Button = button;
    return awaited;
}

void TutorialSystem::RegisterTimelineEvents() {
    TimelineSystem& timeline = Resolve<TimelineSystem>();
    timeline.RegisterEvent(
        TimelineSystem::EventType::OpenCharacters, [this] { StartTutorial(TutorialIds::Cards, 1, false); },
        TutorialWait::UntilFinished);
    timeline.RegisterEvent(TimelineSystem::EventType::UpgradeCharacter, [this] {
        // The card is looked up when the event comes due, not when it is registered. If it is
        // missing or cannot be upgraded at that moment, the event passes with no tutorial.
        if (const CardUI* card = Resolve<CardsFactory>().GetCard(CardIds::UpgradeShown);
            card != nullptr && card->CouldBeUpgraded()) {
            StartTutorial(TutorialIds::CardUpgrade, 1, false);
        }
    });
    timeline.RegisterEvent(TimelineSystem::EventType::RunFirstHardTutorial, [this] {
        // Set before the request and whatever becomes of it: the offers open even if the tutorial
        // is queued or refused.
        _flags->Set(GameFlag::AdOffersOpened);
        StartTutorial(TutorialIds::FirstHard, 1, false);
    });
}

void TutorialSystem::Init() {
    RegisterTimelineEvents();
    Resolve<SaveSystem>().HoldSavingWhile([this] { return HoldsSaving(); });
    Resolve<EndLoadingComponent>().OnEnd += {this, &TutorialSystem::OnLevelStarted};
    Tips().OnCompleted += {this, &TutorialSystem::OnCompleteTips};
    _arrow->Init();
    if (_settings->SkipTutorial) {
        for (const GameFlag flag : SkippedTutorialFlags) {
            _flags->Set(flag);
        }
        Resolve<LevelSystem>().OnStartedLevel += {&Resolve<RoomsFactory>(), &RoomsFactory::ForceUnlockRooms};
    }
    if (_settings->SkipEventTutorial) {
        _flags->Set(GameFlag::AdOffersOpened);
    }
}

int TutorialSystem::CurrentTutorialId() const {
    return _currentTutorialId;
}

bool TutorialSystem::TutorialRunning() const {
    return _flags->Has(GameFlag::TutorialRunning);
}

// Dereferenced unchecked, so the tutorial window has to exist before Init, which is the first to
// ask for it.
TutorialWindow& TutorialSystem::Tips() const {
    return *_windows->GetWindow<TutorialWindow>();
}

// TutorialFinished is set at the end of whichever tutorial ends first, and from then on a level's
// start only continues the queue. Before that, the first tutorial is started unless one is
// running.
void TutorialSystem::OnLevelStarted() {
    // With the tutorial skipped, the rooms are unlocked as soon as the level stands.
    if (_settings->SkipTutorial) {
        return;
    }
    if (_flags->Has(GameFlag::TutorialFinished)) {
        TryStartNextTutorial();
    } else if (!TutorialRunning()) {
        _events->TriggerEvent(AppEventType::Analytics, GameEvents::Install);
        StartTutorial(TutorialIds::First, 1);
    }
}

// The step is a lower bound on StepId, so 0 takes in all rows numbered from 0 up. With
// ignoreSettings a running tutorial is replaced without FinishTutorial: its id stays in the queue,
// and OnFinish is not raised for it.
void TutorialSystem::StartTutorial(int tutorialId, int stepId, bool ignoreSettings) {
    if (tutorialId < 0) {
        return;
    }
    if (!ignoreSettings) {
        if (TutorialRunning()) {
            if (!Contains(_tutorialQueue, tutorialId)) {
                _tutorialQueue.push_back(tutorialId);
            }
            return;
        }
        if (!CanStartTutorial(tutorialId)) {
            // The refused id must leave the queue before the next is tried, or
            // TryStartNextTutorial could pick it again and the two would call each other without
            // end. Each refusal shortens the queue, so the chain stops.
            std::erase(_tutorialQueue, tutorialId);
            TryStartNextTutorial();
            return;
        }
    }
    if (!Contains(_tutorialQueue, tutorialId)) {
        _tutorialQueue.insert(_tutorialQueue.begin(), tutorialId);
    }
    // A window that closes on it may finish a step of the tutorial before: it must not find this one half set up.
    OnStart();
    // The id is in the queue by now and stays there until FinishTutorial, so a save made here lets
    // the tutorial be started again after a kill.
    Resolve<SaveSystem>().SaveAll();
    _flags->Set(GameFlag::TutorialRunning);
    _steps.clear();
    _stepIds.clear();
    _windows->CloseAllWindows();
    Subscribe();
    StartTutorialSteps(tutorialId, stepId);
}

// A start with ignoreSettings can come while the handlers are still connected. Connecting them
// again could make one press count for two steps.
void TutorialSystem::Subscribe() {
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    BaseButton::AnyButtonClickedEvent() += {this, &TutorialSystem::OnButtonPressed};
    _windows->WindowOpenedEvent += {this, &TutorialSystem::OnWindowOpened};
    _windows->WindowClosedEvent += {this, &TutorialSystem::OnWindowClosed};
}

void TutorialSystem::Unsubscribe() {
    _subscribed = false;
    BaseButton::AnyButtonClickedEvent() -= {this, &TutorialSystem::OnButtonPressed};
    _windows->WindowOpenedEvent -= {this, &TutorialSystem::OnWindowOpened};
    _windows->WindowClosedEvent -= {this, &TutorialSystem::OnWindowClosed};
}

// Expects _steps and _stepIds to be empty. Steps play in the order of the balance's rows, which
// are not sorted here, and all are made before the first one runs. If no row fits, StartStep finds
// no step and finishes the tutorial at once.
void TutorialSystem::StartTutorialSteps(int tutorialId, int stepId) {
    ++_runs;
    _currentTutorialId = tutorialId;
    for (const TutorialConfig& row : _balance->DefaultBalance().Tutorial) {
        if (row.Id == tutorialId && row.StepId >= stepId) {
            SetTutorialAction(row);
        }
    }
    StartStep(ResumeIndex(tutorialId));
}

// Turns the saved StepId into a position among the steps just made. With steps 1 to 5 a saved 4
// gives position 3; had the start been at step 3, the list would be 3, 4, 5 and the position 1.
int TutorialSystem::ResumeIndex(int tutorialId) {
    if (_resume.Id != tutorialId) {
        return 0;
    }
    // Taken out before it is checked, so the note serves one start only, whether it proves usable
    // or not. The note of another tutorial has been left in place above.
    const TutorialResumeData resume = std::exchange(_resume, {});
    if (!IsUnsaved(tutorialId)) {
        return 0;
    }
    // A save of another version of the game may name a step that is no tip any more: that one starts again.
    const auto tip = std::ranges::find(_stepIds, resume.StepId);
    const auto& rows = _balance->DefaultBalance().Tutorial;
    // _stepIds tells only that such a step exists; whether it is a tip has to be read from the
    // balance.
    const bool isTip = std::ranges::any_of(rows, [&](const TutorialConfig& row) {
        return row.Id == tutorialId && row.StepId == resume.StepId && row.StepAction == TutorialStepAction::ShowTips;
    });
    return tip != _stepIds.end() && isTip ? static_cast<int>(tip - _stepIds.begin()) : 0;
}

bool TutorialSystem::IsUnsaved(int tutorialId) const {
    return FindBy(_balance->DefaultBalance().UnsavedTutorials, &UnsavedTutorial::Id, tutorialId) != nullptr;
}

// StartStep sets _awaited to None while a step runs, so saving is held then too and is let through
// only once the tip's own wait has been stored.
bool TutorialSystem::HoldsSaving() const {
    return TutorialRunning() && IsUnsaved(CurrentTutorialId()) && _awaited.Condition != TutorialNextStepCondition::Tap;
}

TutorialResumeData TutorialSystem::GetResumeData() const {
    if (!TutorialRunning() || !IsUnsaved(CurrentTutorialId()) || _awaited.Condition != TutorialNextStepCondition::Tap ||
        _currentStepIndex < 0 || _currentStepIndex >= static_cast<int>(_stepIds.size())) {
        // A tutorial still to go on from its tip keeps its place while another plays.
        return _resume;
    }
    // The StepId is kept and not the position, which shifts with the step started from and with
    // rows left out.
    return {CurrentTutorialId(), _stepIds[static_cast<std::size_t>(_currentStepIndex)]};
}

void TutorialSystem::TryStartNextTutorial() {
    if (_tutorialQueue.empty()) {
        return;
    }
    // From a queue of 105, 102, 4 this picks 4; from 105, 102 it picks 105.
    const auto main = std::ranges::find_if(_tutorialQueue, [](int id) { return id < MainTutorialsEnd; });
    StartTutorial(main != _tutorialQueue.end() ? *main : _tutorialQueue.front(), 0);
}

// The type in the tutorial's first row speaks for all its rows, and each type has its own skip
// setting. An id without rows cannot start.
bool TutorialSystem::IsCanStartSettings(int tutorialId) const {
    const TutorialConfig* row = FirstRow(_balance->DefaultBalance(), tutorialId);
    if (row == nullptr) {
        return false;
    }
    return row->TutorialType == TutorialType::Event ? !_settings->SkipEventTutorial : !_settings->SkipTutorial;
}

// The general checks come first: settings, a level, a row for its region, and the kind of
// location. A tutorial that resumes skips the conditions by id below, which mostly ask whether its
// result is already there. An id not listed there may start once the general checks pass.
bool TutorialSystem::CanStartTutorial(int tutorialId) const {
    const LevelView* level = _levels->CurrentLevel();
    if (!IsCanStartSettings(tutorialId) || level == nullptr) {
        return false;
    }
    const auto& rows = _balance->DefaultBalance().Tutorial;
    const auto row = std::ranges::find_if(
        rows, [&](const TutorialConfig& each) { return each.Id == tutorialId && each.Region == level->Id(); });
    if (row == rows.end()) {
        return false;
    }
    const LevelInfoData location = Resolve<SaveSystem>().GetCurrentLocation();
    // Both sides must agree: an event tutorial runs only in a long event's location, and others
    // only outside one.
    if (location.Type == LevelType::None ||
        (row->TutorialType == TutorialType::Event) != (location.Type == LevelType::LongTimeEvent)) {
        return false;
    }
    // One that goes on from its tip after a kill had been allowed to start, and has since done what bars a new start.
    if (_resume.Id == tutorialId && IsUnsaved(tutorialId)) {
        return true;
    }
    const RoomsFactory& rooms = Resolve<RoomsFactory>();
    // Null stands both for a missing item and for one above level 0, so a single test by the
    // caller covers the two.
    const auto itemAtZero = [&rooms](RoomType type, int id) {
        const RoomItemView* item = rooms.GetRoomItem(type, id);
        return item != nullptr && item->Level() == 0 ? item : nullptr;
    };
    switch (tutorialId) {
        case 1:
            return !_flags->Has(GameFlag::TutorialFinished);
        case 3: {
            const RoomView* toilets = rooms.GetRoom(RoomType::ToiletService);
            return toilets != nullptr && !toilets->Unlocked();
        }
        case 4:
            return !_flags->Has(GameFlag::OfflineCorpsesOpened);
        case 6:
            return !_flags->Has(GameFlag::UIOpened);
        case 100:
            return !_flags->Has(GameFlag::CharactersOpened);
        case 102:
            return !Resolve<CollectionFactory>().IsHaveItem(1, 1) && !_flags->Has(GameFlag::EndedCorpsePointTutorial);
        case 107:
            return itemAtZero(RoomType::ToiletService, 1) != nullptr &&
                   !Resolve<CharactersFactory>().GetAngryCharacters().empty();
        case 109: {
            const RoomItemView* plot = itemAtZero(RoomType::Cemetery, 4);
            return plot != nullptr && plot->BuildingTimer() == nullptr;
        }
        case 110: {
            const RoomView* room = rooms.GetRoom(RoomType::Cleaner);
            // The item only has to exist; the level and the building timer that count are the
            // room's.
            return rooms.GetRoomItem(RoomType::Cleaner, 1) != nullptr && room != nullptr && room->Level() == 0 &&
                   room->BuildingTimer() == nullptr;
        }
        case 111:
            return _balance->DefaultBalance().IsNeedShowRateGameWindow;
        case 118:
            return !_flags->Has(GameFlag::EventLocationOpened);
        default:
            return true;
    }
}

// Steps that wait for nothing are run through in one call: if steps 0 and 1 go straight on and
// step 2 waits for a tap, StartStep(0) returns with step 2 current and its wait in _awaited.
void TutorialSystem::StartStep(int index) {
    if (index >= static_cast<int>(_steps.size())) {
        FinishTutorial();
        return;
    }
    const int run = _runs;
    _currentStepIndex = index;
    if (std::exchange(_captionShown, false)) {
        Tips().Close();
    }
    // What the step before waited for is over: a tip's tap no longer lets this step's grants be saved.
    _awaited = {TutorialNextStepCondition::None};
    TutorialAwait awaited = _steps[static_cast<std::size_t>(index)]();
    // The step has ended its tutorial, and another may have started in its place: that one goes its own way.
    if (run != _runs) {
        return;
    }
    // Stored only after the check of the run, or the answer of a step that ended its tutorial
    // would overwrite the wait of the one now playing.
    _awaited = awaited;
    // A tip of a tutorial that holds saving off is where it goes on after a kill: the game is saved as it shows.
    if (_awaited.Condition == TutorialNextStepCondition::Tap && IsUnsaved(CurrentTutorialId())) {
        Resolve<SaveSystem>().SaveAll();
    }
    ReportStep();
    Log::Info("tutorial {}: step {}", CurrentTutorialId(), _currentStepIndex + 1);
    if (_awaited.Condition == TutorialNextStepCondition::GoToNextStep) {
        StartStep(_currentStepIndex + 1);
    }
}

void TutorialSystem::ReportStep() const {
    for (const TutorialConfig& row : _balance->DefaultBalance().Tutorial) {
        if (row.Id == CurrentTutorialId() && row.StepId == _currentStepIndex + 1) {
            if (!row.AnalyticsStep.empty()) {
                _events->TriggerEvent(AppEventType::Analytics, GameEvents::TutorialStep,
                                      {row.Id, row.TutorialName, row.StepId, row.AnalyticsStep});
            }
            return;
        }
    }
}

// The common end of a step by tap, press, window or a wait called off. A time scale above 1 is
// brought back to 1, while a slowed or stopped clock is left as it is.
void TutorialSystem::OnStepFinished() {
    _input->BlockScroll();
    _camera->AllowBreakTarget();
    FrameClock& clock = Resolve<FrameClock>();
    if (clock.TimeScale() > 1) {
        clock.SetTimeScale(1);
    }
    StartStep(_currentStepIndex + 1);
}

void TutorialSystem::OnCompleteTips() {
    if (!TutorialRunning() || _awaited.Condition != TutorialNextStepCondition::Tap) {
        return;
    }
    // Windows are closed before the next step starts, so that those it opens stay. The wait is
    // still for a tap here, so their closing cannot finish a step through OnWindowClosed.
    Tips().Close();
    _windows->CloseAllWindows();
    OnStepFinished();
}

void TutorialSystem::OnButtonPressed(BaseButton& button) {
    // Let through while the pointed button was out of sight: not the press that the step waits for.
    if (BaseButton::AllowedButton() != nullptr) {
        return;
    }
    // A wait that named no button adopts this one, and the comparison below then succeeds. A wait
    // that did name one goes on when another is pressed.
    if (!_awaited.Button) {
        _awaited.Button = &button;
    }
    if (_awaited.Condition == TutorialNextStepCondition::PressedButton && _awaited.Button.Get() == &button) {
        OnStepFinished();
    }
}

void TutorialSystem::OnWindowOpened(BaseWindow& window) {
    if (_awaited.Condition == TutorialNextStepCondition::UIOpened && _awaited.Window != nullptr &&
        typeid(window) == *_awaited.Window) {
        OnStepFinished();
    }
}

void TutorialSystem::OnWindowClosed(BaseWindow& window) {
    if (_awaited.Condition == TutorialNextStepCondition::UIClosed && _awaited.Window != nullptr &&
        typeid(window) == *_awaited.Window) {
        OnStepFinished();
    }
}

void TutorialSystem::OnAction(GameEvents eventType, const Arguments& /*parameters*/) {
    if (TutorialRunning() && _awaited.Condition == TutorialNextStepCondition::Action && _awaited.Event == eventType) {
        // Each wait is met once, though the event may come again before the next step has changed what is awaited.
        _awaited = {TutorialNextStepCondition::None};
        // Does not pass through OnStepFinished, so scroll, camera target and time scale are
        // carried into the next step as they are.
        StartStep(_currentStepIndex + 1);
    }
}

void TutorialSystem::Tick(float /*deltaTime*/) {
    if (!TutorialRunning()) {
        return;
    }
    if (_awaited.Meanwhile) {
        _awaited.Meanwhile();
    }
    if (!_awaited.CalledOff || !_awaited.CalledOff()) {
        return;
    }
    // A button that the step pointed at is no longer the one to press.
    if (BaseButton::AllowedButton() != nullptr) {
        BaseButton::SetAllowedButton(nullptr);
        _arrow->Hide();
    }
    OnStepFinished();
}

void TutorialSystem::FinishTutorial() {
    // Copied now, because the id is reset below but still needed for the queue and for OnFinish.
    const int finished = CurrentTutorialId();
    // Tells a StartStep whose step led here that its tutorial is over, so that it does not store
    // that step's answer.
    ++_runs;
    TutorialWindow& tips = Tips();
    if (tips.GetNode().IsActive()) {
        tips.Close();
    }
    // Has to come before the SaveAll below: with the flag still set, HoldsSaving could hold back
    // the save that records the end.
    _flags->Remove(GameFlag::TutorialRunning);
    _currentTutorialId = -1;
    _currentStepIndex = -1;
    _steps.clear();
    _stepIds.clear();
    _awaited = {TutorialNextStepCondition::None};
    // Nothing is pointed at any more.
    _arrow->Hide();
    BaseButton::SetAllowedButton(nullptr);
    _input->UnblockInput();
    _input->SetAllowedToTouch(nullptr);
    _camera->AllowBreakTarget();
    _flags->Set(GameFlag::TutorialFinished);
    Unsubscribe();
    // The end and the shorter queue are saved together, so that a tutorial that has ended never plays again.
    std::erase(_tutorialQueue, finished);
    Resolve<SaveSystem>().SaveAll();
    // Raised before the queue is looked at, so a listener may start or queue a tutorial. If one is
    // running by then, the request below finds it and starts no second.
    OnFinish(finished);
    if (_tutorialQueue.empty()) {
        return;
    }
    // After 4 ends with 105 and 6 queued, 6 starts at once. With 105 and 107 left, the wait is 60
    // seconds, and the choice is made from the queue as it stands then.
    if (std::ranges::any_of(_tutorialQueue, [](int id) { return id >= 1 && id < MainTutorialsEnd; })) {
        TryStartNextTutorial();
    } else {
        InvokeSystem::StartInvoke({this, &TutorialSystem::TryStartNextTutorial}, NextTutorialDelay);
    }
}

void TutorialSystem::ShowCaption(std::string_view token, TutorialType type) {
    Tips().OpenCaption(PrettyPrint::ToLocalized(token), type);
    // Makes the next StartStep close the window; that check comes before a step runs, so a caption
    // lasts through its own step.
    _captionShown = true;
}

// Ids already queued keep their places ahead of the saved ones: 3 in the queue and 1, 3, 5 in the
// save give 3, 1, 5.
void TutorialSystem::LoadFromData(std::span<const int> queue, TutorialResumeData resume) {
    for (const int id : queue) {
        if (!Contains(_tutorialQueue, id)) {
            _tutorialQueue.push_back(id);
        }
    }
    // Only a queued tutorial can have been cut short.
    _resume = Contains(_tutorialQueue, resume.Id) ? resume : TutorialResumeData{};
}

} // namespace qa

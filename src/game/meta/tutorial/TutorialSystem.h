#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/object/Arguments.h"
#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "engine/object/Object.h"
#include "game/data/ITickableSystem.h"
#include "game/data/ITutorials.h"
#include "game/data/balance/TaskRows.h"
#include "game/data/types/GameEvents.h"
#include "game/save/LevelRecords.h"

namespace qa {

class AppEventProvider;
class BaseButton;
class BaseWindow;
class GameBalanceConfigs;
class GameCamera;
class GameFlags;
class InputSystem;
class LevelSystem;
class ProjectSettings;
class TutorialArrow;
class TutorialWindow;
class WindowsSystem;

/// What a step of a tutorial waits for before the next one starts.
QA_ENUM(TutorialNextStepCondition, None, Tap, PressedButton, FinishedTask, Action, UIOpened, UIClosed, GoToNextStep);

/// A step's answer: the condition, and the button, the window's type or the game event that it names.
struct TutorialAwait {
    TutorialNextStepCondition Condition = TutorialNextStepCondition::GoToNextStep;
    Handle<BaseButton> Button;
    const std::type_info* Window = nullptr;
    GameEvents Event{};
    /// Whether what it waits for has been called off, is there already, or can no longer come: the tutorial then goes
    /// on without it. Asked once a step of play; empty for a wait that always ends.
    std::function<bool()> CalledOff;
    /// Keeps what the step shows in place while it waits, once a step of play; may be empty.
    std::function<void()> Meanwhile;

    static TutorialAwait Next() { return {}; }
    static TutorialAwait Tap() { return {TutorialNextStepCondition::Tap}; }
    /// Null waits for the first button pressed.
    static TutorialAwait Press(BaseButton* button);
    static TutorialAwait Wait(GameEvents event, std::function<bool()> calledOff = {}) {
        return {TutorialNextStepCondition::Action, {}, nullptr, event, std::move(calledOff)};
    }
    template <class W>
    static TutorialAwait Opens() {
        return {TutorialNextStepCondition::UIOpened, {}, &typeid(W)};
    }
    template <class W>
    static TutorialAwait Closes() {
        return {TutorialNextStepCondition::UIClosed, {}, &typeid(W)};
    }
};

/// Runs the scripted tutorials of the balance, one at a time. A request that comes while one runs waits in a queue that
/// the level file keeps. While a tutorial runs the flag `TutorialRunning` is set. The game saves while most tutorials
/// run, and they play again from the start after a kill; those of `UnsavedTutorials.csv` hold saving off but while a
/// tip waits, and go on from the last such tip.
class TutorialSystem : public Object, public ITickableSystem, public ITutorials {
public:
    using Step = std::function<TutorialAwait()>;
    /// A row's parameters, read once for the function that makes its step.
    struct StepArgs {
        int Value = 0;
        int Value2 = 0;
        float Number = 0;
        std::string Text;
        TutorialType Type{};
    };
    /// Makes the step of a row, which acts when the step is reached and says what to wait for.
    using StepMaker = std::function<Step(const StepArgs&)>;

    /// With the step makers of the tutorial's own actions.
    TutorialSystem();

    /// Ids below it are the main tutorials: they go first, and the next starts at once.
    static constexpr int MainTutorialsEnd = 100;
    /// Until another tutorial starts after one that is not a main one.
    static constexpr float NextTutorialDelay = 60;

    void Init();
    /// Lets the tutorial go on past a wait that has been called off.
    void Tick(float deltaTime) override;

    /// 0 before the first tutorial, -1 after one has ended.
    int CurrentTutorialId() const override;
    /// From 0; -1 when none runs.
    int CurrentStepIndex() const { return _currentStepIndex; }
    bool TutorialRunning() const;
    /// Starts the tutorial from that step, or queues it while another runs. An id that cannot start now leaves the
    /// queue. `ignoreSettings` skips both checks.
    void StartTutorial(int tutorialId, int stepId, bool ignoreSettings = false) override;
    /// The first queued id below 100, else the first one.
    void TryStartNextTutorial();
    bool CanStartTutorial(int tutorialId) const;
    /// Ends the running tutorial, saves, and lets the next queued one start.
    void FinishTutorial();

    /// The tutorial channel of `AppEventProvider`.
    void OnAction(GameEvents eventType, const Arguments& parameters);

    /// Whether the running tutorial keeps the game from saving now: one whose replay would repeat what it did, at any
    /// step but a tip that waits for its tap.
    bool HoldsSaving() const;

    /// The queue, the running tutorial first.
    const std::vector<int>& GetData() const { return _tutorialQueue; }
    /// The tip that the running tutorial waits at, when it is one that holds saving off; else none.
    TutorialResumeData GetResumeData() const;
    /// Adds each saved id that is not queued yet, and notes where the tutorial that was cut short goes on.
    void LoadFromData(std::span<const int> queue, TutorialResumeData resume = {});

    /// What the running step waits for.
    const TutorialAwait& Awaited() const { return _awaited; }

    /// Raised with its id when a tutorial has played to its end, and its end is saved. Its start is `OnStart`, which
    /// the game below the tutorial hears through `ITutorials`.
    Event<int> OnFinish;

    /// Gives an action its step maker, for the actions whose steps work on windows above the tutorial, which register
    /// them as the game is put together. An action has one maker; one with none makes no step.
    void RegisterStep(TutorialStepAction action, StepMaker maker);

private:
    /// The tutorials that come when their moment on the timeline is due.
    void RegisterTimelineEvents();
    /// Shows what the step waits for in the tip window, which then asks for no tap and goes when the step ends.
    void ShowCaption(std::string_view token, TutorialType type);
    void OnLevelStarted();
    bool IsCanStartSettings(int tutorialId) const;
    void StartTutorialSteps(int tutorialId, int stepId);
    using OwnStepMaker = std::pair<TutorialStepAction, Step (TutorialSystem::*)(const StepArgs&)>;
    /// The step makers of the actions that need nothing above the tutorial.
    static const OwnStepMaker OwnStepMakers[];

    void SetTutorialAction(const TutorialConfig& row);
    bool IsUnsaved(int tutorialId) const;
    /// The position to start at: that of the saved tip, when the tutorial goes on after a kill.
    int ResumeIndex(int tutorialId);
    template <TutorialStepAction Action>
    Step MakeStep(const StepArgs& args);
    void StartStep(int index);
    void ReportStep() const;
    void OnStepFinished();
    void OnCompleteTips();
    void OnButtonPressed(BaseButton& button);
    void OnWindowOpened(BaseWindow& window);
    void OnWindowClosed(BaseWindow& window);
    void Subscribe();
    void Unsubscribe();
    TutorialWindow& Tips() const;

    Inject<AppEventProvider> _events;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameCamera> _camera;
    Inject<GameFlags> _flags;
    Inject<InputSystem> _input;
    Inject<LevelSystem> _levels;
    Inject<ProjectSettings> _settings;
    Inject<TutorialArrow> _arrow;
    Inject<WindowsSystem> _windows;

    /// Each action's step maker; a row whose action has none is left out of the tutorial.
    std::map<TutorialStepAction, StepMaker> _stepMakers;
    /// 0 before the first tutorial, -1 after one has ended.
    int _currentTutorialId = 0;
    int _currentStepIndex = -1;
    std::vector<Step> _steps;
    /// The row of each step, by position.
    std::vector<int> _stepIds;
    std::vector<int> _tutorialQueue;
    TutorialAwait _awaited;
    /// Where the tutorial cut short by the end of the last run goes on, until a tutorial starts.
    TutorialResumeData _resume;
    /// Counts the starts and ends of tutorials, so that a step that ended its own tutorial is seen to have done so.
    int _runs = 0;
    /// The tip window shows a step's caption, not a tip.
    bool _captionShown = false;
    bool _subscribed = false;
};

} // namespace qa

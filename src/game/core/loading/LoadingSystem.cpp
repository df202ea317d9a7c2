/*
 * Runs a queue of loading steps one at a time behind the loading screen. `StartLoader` fills
 * `_steps` for the requested state and starts the first step at once; each `OnEnd` then removes
 * the front step and schedules the next through `InvokeSystem`. `Tick` is what fires those delayed
 * calls, so a chain advances only while it is called. A non-empty `_steps` means that a chain is
 * running.
 */
#include "game/core/loading/LoadingSystem.h"

#include "engine/object/Log.h"
#include "engine/scene/Node.h"
#include "game/core/loading/AdComponent.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/loading/GameBalanceInitializeComponent.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/InvokeSystem.h"

namespace qa {

namespace {

constexpr int FramesBetweenSteps = 2;
// One above the waiting range, so that the end of a step is not announced as waiting.
constexpr int StepEndProgress = LoadingSystem::MaxWaitProgress + 1;
/// The part of the progress bar that depends on how many steps are left.
constexpr double StepsShare = 0.7;

template <class... Steps>
std::deque<BaseComponent*> Chain() {
    // The queue holds plain pointers to the resolved steps and owns none of them. They run in the
    // order of the template arguments.
    return {&Resolve<Steps>()...};
}

std::deque<BaseComponent*> StepsOf(LoadingSystem::LoaderState state) {
    if (state == LoadingSystem::LoaderState::GameLoading) {
        return Chain<AdComponent, GameBalanceInitializeComponent, InitGameSystems, AndroidNotificationInit,
                     UpdateVersionComponent, GameServicesComponent, SaveMainLoaderComponent, InitGameUI,
                     LevelLoaderComponent, SaveGameLoaderComponent, SaveLevelLoaderComponent, CalculationComponent,
                     InitAfterLoadingComponent, EndLoadingComponent>();
    }
    if (state == LoadingSystem::LoaderState::LevelLoading) {
        return Chain<DestroyLevelComponent, SetLevelParamComponent, ResetGamedataComponent, LevelLoaderComponent,
                     SaveGameLoaderComponent, SaveLevelLoaderComponent, CalculationComponent, InitAfterLoadingComponent,
                     InitCorpseFactory, EndLoadingComponent>();
    }
    return Chain<CalculationComponent, EndLoadingComponent>();
}

} // namespace

void LoadingSystem::SetScreen(Node& screen) {
    _screen = &screen;
}

void LoadingSystem::Loading() {
    StartLoader(LoaderState::GameLoading);
}

void LoadingSystem::LoadNextLevel(LevelInfoData level) {
    OnLeaving();
    _loadLevel = level;
    _game->PauseGame();
    StartLoader(LoaderState::LevelLoading);
}

void LoadingSystem::ResumeGame() {
    StartLoader(LoaderState::ResumeGame);
}

void LoadingSystem::Tick() {
    Advance(&InvokeSystem::ForceTick);
}

void LoadingSystem::UpdateProgress(int fake) const {
    // With 14 steps left, a `fake` of 10 gives 0.1 + 0.7 / 14 = 0.15; with one left it gives 0.8.
    // An empty chain gives 0, which also avoids the division by zero.
    const double progress = _steps.empty() ? 0 : fake / 100.0 + StepsShare / static_cast<double>(_steps.size());
    OnUpdateProgress(static_cast<float>(std::min(progress, 1.0)), fake >= 1 && fake <= MaxWaitProgress);
}

void LoadingSystem::StartLoader(LoaderState state) {
    // A request that comes while a chain runs is dropped, not queued.
    if (!_steps.empty()) {
        return;
    }
    _state = state;
    if (state == LoaderState::GameLoading) {
        // Called before the chain is filled, so the bar starts at 0; afterwards it would show
        // 0.05.
        UpdateProgress(0);
    }
    _steps = StepsOf(state);
    _screen->SetActive(true);
    Advance([this] { GoToNextStep(); });
}

template <class Action>
void LoadingSystem::Advance(Action action) {
    try {
        action();
    } catch (...) {
        // Marks a failure only if a chain was under way, including one in an unrelated delayed
        // call that `Tick` fired. The exception still goes on to the caller.
        _hasFailed = !_steps.empty();
        throw;
    }
}

void LoadingSystem::GoToNextStep() {
    BaseComponent& step = *_steps.front();
    step.OnEnd += {this, &LoadingSystem::OnEndStep};
    step.Start();
}

void LoadingSystem::OnEndStep() {
    // Reported before the step is removed, so the count still includes it and the last step does
    // not fall back to 0.
    UpdateProgress(StepEndProgress);
    // Has to happen while the step is still at the front. The object is reused, and a second
    // subscription would remove two steps for one end.
    _steps.front()->OnEnd -= {this, &LoadingSystem::OnEndStep};
    _steps.pop_front();
    if (_steps.empty()) {
        EndChain();
    } else {
        // The delay lets the ending step's remaining handlers and code finish before the next one
        // starts.
        InvokeSystem::StartExternalInvoke({this, &LoadingSystem::GoToNextStep}, FramesBetweenSteps);
    }
}

void LoadingSystem::EndChain() {
    // `_steps` is already empty here, so `StartLoader` accepts a new chain from the handlers
    // below.
    _screen->SetActive(false);
    if (_state == LoaderState::GameLoading) {
        // A handler that fails must not leave the game playing with its saves blocked.
        LogFailureOf(OnLoadedGame);
        _isEndLoadGame = true;
    } else {
        // Raised after a move to another level as well as after a plain resume.
        OnResumeGame();
    }
    OpenWindows();
}

void LoadingSystem::OpenWindows() {
    if (_openWindows) {
        _openWindows();
    }
}

} // namespace qa

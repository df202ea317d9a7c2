#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "engine/object/Event.h"
#include "engine/object/Handle.h"
#include "engine/object/Inject.h"
#include "game/save/LevelInfoData.h"

namespace qa {

class BaseComponent;
class CalculationComponent;
class GameSystem;
class Node;

/// Runs the chains of steps that load the game, move it to another location and bring it back from the background.
/// A request made while a chain runs is dropped.
class LoadingSystem : public Object {
public:
    QA_NESTED_ENUM(LoaderState, GameLoading, LevelLoading, ResumeGame);

    static constexpr int MaxWaitProgress = 30;

    /// What covers the game while a chain runs. `GameInstaller` hands it the loading window before the first load.
    void SetScreen(Node& screen);
    /// What opens once a chain is over; `GameInstaller`, which knows the windows, sets it.
    void SetWindowsAfterLoading(std::function<void()> open) { _openWindows = std::move(open); }

    void Loading();
    void LoadNextLevel(LevelInfoData level);
    void ResumeGame();
    /// One frame in which the game does not play.
    void Tick();

    /// Tells the loading window how far the chain is. A step that waits passes hundredths, up to `MaxWaitProgress`.
    void UpdateProgress(int fake) const;

    /// The kind of chain that runs, or ran last.
    LoaderState State() const { return _state; }
    /// Where the move leads.
    LevelInfoData LoadLevel() const { return _loadLevel; }
    /// Whether the first load is over.
    bool IsEndLoadGame() const { return _isEndLoadGame; }
    /// A step could not be done, and the game cannot go on. The log says why.
    bool HasFailed() const { return _hasFailed; }

    Event<> OnLoadedGame;
    /// A move or a return from the background is over.
    Event<> OnResumeGame;
    /// The progress from 0 to 1, and whether it comes from the middle of a step.
    Event<float, bool> OnUpdateProgress;
    /// The game is about to go to the background or to another location: what is owed for the time away is paid now,
    /// into the location where it was earned, before the save.
    Event<> OnLeaving;

private:
    void StartLoader(LoaderState state);
    /// Runs a piece of the chain. Nothing would ever end a step that has thrown, so that counts as failure.
    template <class Action>
    void Advance(Action action);
    void GoToNextStep();
    void OnEndStep();
    void EndChain();
    void OpenWindows();

    Inject<GameSystem> _game;
    Handle<Node> _screen;
    std::function<void()> _openWindows;

    LoaderState _state = LoaderState::GameLoading;
    /// The running step and those after it.
    std::deque<BaseComponent*> _steps;
    LevelInfoData _loadLevel;
    bool _isEndLoadGame = false;
    bool _hasFailed = false;
};

} // namespace qa

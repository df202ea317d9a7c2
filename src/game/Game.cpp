/*
 * Runs one game on top of the engine. Construction fills the engine's service container, first
 * from the platform, then with the project's services and last with the game's own. After that
 * each step drives the engine with the installer's tick, and the other calls pass pause, quit and
 * status questions on to injected systems.
 */
#include "game/Game.h"

#include <stdexcept>

#include "engine/object/Event.h"
#include "engine/object/Strings.h"
#include "engine/scene/Scene.h"
#include "game/ProjectInstaller.h"
#include "game/characters/CharactersFactory.h"
#include "game/core/GameInstaller.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/ProjectSettings.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace qa {

Game::Game(Platform& platform, const GameOptions& options)
    : _engine({.contentFolder = options.contentFolder, .seed = options.seed}) {
    // The project installer resolves EventAnalyticsService without emplacing it, so that service
    // has to be bound by then.
    platform.BindServices(Services());
    platform.GetDevice().SetNeverSleep(true);
    ProjectInstaller::InstallBindings(Services(), options);
    Services().Emplace<GameInstaller>().InstallBindings(Services());
}

void Game::Step() {
    _engine.Step({_installer.Get(), &GameInstaller::Tick});
    // Tested after the engine's step, so a failure that arises during a step is thrown by the same
    // call.
    if (_loading->HasFailed()) {
        throw std::runtime_error("The game could not be loaded");
    }
}

void Game::SetInBackground(bool inBackground) {
    _installer->OnApplicationPause(inBackground);
}

void Game::Quit() {
    // The pause comes before the flush, so that any write it causes is covered by the flush.
    SetInBackground(true);
    _files->Flush();
}

bool Game::IsLoading() const {
    return _game->GameIsLoading();
}

bool Game::AcceptsKeys() const {
    return _settings->Cheats;
}

GameReport Game::Describe() const {
    GameReport report;
    // With no tutorial running the report keeps its default of -1, as it does below without a
    // current task.
    if (const auto& tutorial = Resolve<TutorialSystem>(); tutorial.TutorialRunning()) {
        report.tutorial = tutorial.CurrentTutorialId();
    }
    report.location = _game->MapId();
    if (const GameTask* task = _tasks->GetCurrentTask()) {
        report.task = task->ID();
    }
    report.characters = static_cast<int>(Resolve<CharactersFactory>().Characters().size());
    report.nodes = Resolve<Scene>().NodeCount();
    const auto& timers = Resolve<GameProgressFactory>();
    report.timers = static_cast<int>(timers.Progresses().size() + timers.SavedProgresses().size());
    report.delayedCalls = InvokeSystem::Count();
    report.handlers = EventHandlersHeld.load(std::memory_order_relaxed);
    for (const GameParam* param : _params->GetSavedParams<GameSystem>()) {
        report.values.emplace_back(EnumName(param->Type()), param->Value());
    }
    // Income is read from GameSystem, not from the saved params, and is added after them.
    report.values.emplace_back(EnumName(GameParamType::Income), _game->Income());
    for (const GameFlag flag : _flags->GlobalFlags) {
        report.flags.push_back(EnumName(flag));
    }
    for (const BaseWindow* window : _windows->AllWindows()) {
        if (window->IsOpened()) {
            report.windows.push_back(TypeName(typeid(*window)));
        }
    }
    return report;
}

} // namespace qa

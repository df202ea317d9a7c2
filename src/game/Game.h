#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "game/GameReport.h"

namespace qa {

class Files;
class GameFlags;
class GameInstaller;
class GameParamFactory;
class GameSystem;
class LoadingSystem;
class Platform;
class ProjectSettings;
class TaskSystem;
class WindowsSystem;

struct GameOptions {
    std::filesystem::path contentFolder;
    std::uint64_t seed = 0;
    /// Names of project settings, each with the text of the value that replaces the authored one.
    std::vector<std::pair<std::string, std::string>> settings;
};

/// One run of the game, from launch to exit. Only one exists at a time. Destroying it saves nothing.
class Game {
public:
    /// Throws for broken content and for a setting that does not exist.
    Game(Platform& platform, const GameOptions& options);

    Container& Services() { return _engine.Services(); }

    /// Plays 1/60 s. Throws when loading has failed for good.
    void Step();
    /// The app has left the screen, or is back. It is not stepped in between.
    void SetInBackground(bool inBackground);
    /// The app is closing: goes to the background and waits for the disk.
    void Quit();

    /// True until the player can first play.
    bool IsLoading() const;
    /// Whether the keyboard should reach the game.
    bool AcceptsKeys() const;
    GameReport Describe() const;

private:
    Inject<Files> _files;
    Inject<GameFlags> _flags;
    Inject<GameInstaller> _installer;
    Inject<GameParamFactory> _params;
    Inject<GameSystem> _game;
    Inject<LoadingSystem> _loading;
    Inject<ProjectSettings> _settings;
    Inject<TaskSystem> _tasks;
    Inject<WindowsSystem> _windows;

    Engine _engine;
};

} // namespace qa

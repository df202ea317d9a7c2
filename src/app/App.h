#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "app/StepPacer.h"
#include "engine/render/Renderer.h"
#include "game/Game.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/GlWindow.h"
#include "platform/desktop/WindowEvents.h"

namespace qa {

/// The game in a desktop window.
class App {
public:
    /// Throws, with a message for the player, when the game cannot start.
    explicit App(const LaunchOptions& options);

    /// Plays until the window is closed, the process is asked to end or the game quits.
    void Run();

private:
    void FollowWindow();
    void PlayFrame();
    void Draw();

    DesktopPlatform _platform;
    std::unique_ptr<GlWindow> _window;
    Game _game;
    Renderer _renderer;
    WindowEvents _events;
    StepPacer _pacer;
    bool _inBackground = false;
    bool _quitting = false;
};

} // namespace qa

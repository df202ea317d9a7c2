#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "app/CommandLine.h"
#include "engine/object/Math.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "game/Game.h"
#include "platform/desktop/GlWindow.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "playtest/ScratchFolder.h"

namespace qa {

/// The real game on the simulated platform, played by a simulated finger as fast as it can go.
/// Points are pixels from the top left. What cannot be done throws.
class SimulatedApp {
public:
    static constexpr glm::ivec2 DefaultSize{540, 960};

    /// Without a data folder it uses a temporary one. The game does not run until `Launch`.
    explicit SimulatedApp(LaunchOptions options);

    /// Read at each launch.
    LaunchOptions& Options() { return _options; }
    SimulatedPlatform& GetPlatform() { return _platform; }
    /// Throws when it is not running.
    Game& GetGame();
    bool IsRunning() const { return _game != nullptr; }

    // The life of the app.

    /// Starts the game, which then has its loading before it.
    void Launch();
    /// Closes it as the player would. Does nothing when it is not running.
    void Quit();
    /// Ends it with no chance to save; what it had already handed to the disk is kept.
    void Kill();
    /// Goes to the background and comes back that much later.
    void Away(double seconds);
    /// Quits and launches again that much later.
    void Restart(double seconds = 0);
    void KillAndRestart(double seconds = 0);

    // Time.

    /// Stops early if the game quits by itself.
    void Step(std::int64_t steps = 1);
    void Play(double seconds);
    /// Plays until the first loading is over.
    void PlayUntilLoaded();
    /// Plays until a node whose path ends with `path` is shown.
    void WaitFor(std::string_view path, double seconds);
    /// `watch` runs after every step, also in the middle of a gesture, until it is removed by the number returned. It
    /// may throw, to stop whatever was playing right there.
    int WatchSteps(std::function<void()> watch);
    void StopWatching(int watch) { _watches.erase(watch); }

    // Input. Each plays the few steps that the gesture takes.

    void Tap(Vec2 pixel);
    /// Touches the screen where that node is, whatever may lie over it.
    void Tap(std::string_view path);
    void Drag(Vec2 from, Vec2 to);
    /// Two fingers end up `factor` times as far apart as they began.
    void Pinch(float factor);
    /// Throws for an unknown key. As on the desktop, the game sees it only with `Cheats` on.
    void PressKey(std::string_view name);

    // Pictures. GL starts at the first one.

    /// Draws a frame.
    Picture Screenshot();
    /// Draws a frame and waits until it is done, reading nothing back.
    const FrameStats& Draw();
    /// Of the last picture.
    const FrameStats& LastFrame() const { return _lastFrame; }

private:
    void RequireRunning() const;
    Renderer& GetRenderer();

    LaunchOptions _options;
    std::unique_ptr<ScratchFolder> _scratch;
    SimulatedPlatform _platform;
    std::unique_ptr<GlWindow> _window;
    std::unique_ptr<Game> _game;
    std::unique_ptr<Renderer> _renderer;
    FrameStats _lastFrame;
    std::uint64_t _launches = 0;
    std::map<int, std::function<void()>> _watches;
    int _lastWatch = 0;
};

/// The number of steps nearest to that many seconds.
std::int64_t StepsIn(double seconds);

} // namespace qa

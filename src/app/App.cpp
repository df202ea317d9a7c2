/*
 * Builds the game and its window, then alternates between following the window and playing frames
 * until something ends the loop. While minimised it naps and neither steps nor draws. Otherwise
 * the steps that have fallen due are played, the picture is drawn once, and the thread sleeps
 * until the next step. `_quitting` is written both from the window and from the device, and is
 * tested between the two so that neither request is lost.
 */
#include "app/App.h"

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/object/Log.h"

namespace qa {

namespace {

constexpr const char* Title = "Quiet Acres";
constexpr std::chrono::milliseconds BackgroundNap{100};

// A signal handler can reach nothing but a global.
std::atomic<bool> askedToEnd = false;

void CatchEndSignals() {
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
        std::signal(signal, [](int /*signal*/) { askedToEnd = true; });
    }
}

} // namespace

App::App(const LaunchOptions& options)
    : _platform(options.dataFolder.empty() ? DesktopPlatform::DefaultDataFolder() : options.dataFolder),
      _window(GlWindow::Open(Title, options.size)),
      _game(_platform, options.game),
      _events(*_window, _game.AcceptsKeys()),
      _pacer(StepPacer::Clock::now()) {
    Resolve<Audio>().OpenDevice();
}

void App::Run() {
    CatchEndSignals();
    while (!_quitting && !askedToEnd) {
        LogFailureOf([this] { FollowWindow(); });
        if (_inBackground) {
            std::this_thread::sleep_for(BackgroundNap);
        } else {
            PlayFrame();
            std::this_thread::sleep_until(_pacer.NextStep());
        }
    }
    _game.Quit();
}

void App::FollowWindow() {
    _events.Poll();
    _quitting = _events.WasClosed();
    if (_events.IsMinimised() != _inBackground) {
        _inBackground = _events.IsMinimised();
        // A fresh pacer forgets the time since its last step. Otherwise a return from the
        // background would begin with a burst of catch-up steps.
        _pacer = StepPacer(StepPacer::Clock::now());
        Resolve<Audio>().SetPaused(_inBackground);
        _game.SetInBackground(_inBackground);
    }
}

void App::PlayFrame() {
    for (int steps = _pacer.TakeDueSteps(StepPacer::Clock::now()); steps > 0 && !_quitting; --steps) {
        _events.BeforeStep();
        _game.Step();
        // Ends the remaining steps too. `Run` tests the flag before `FollowWindow` writes it again
        // from the window.
        _quitting = _platform.GetDevice().TakeQuitRequest();
    }
    // A failed draw is logged and costs one picture; the loop goes on.
    LogFailureOf([this] { Draw(); });
}

void App::Draw() {
    _renderer.Draw();
    _renderer.Present();
    _window->Present();
}

} // namespace qa

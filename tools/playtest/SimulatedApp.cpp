/*
 * Runs the game on a simulated platform, where time passes only as the clock is advanced here.
 * Waits, touches and keys go through `Step`, which moves the clock by one step, plays the game for
 * it and then calls the watches. Away and restart instead jump the clock with no steps between.
 * The game lives from `Launch` to `Quit` or `Kill`, while the platform with its files and clock
 * outlasts it, so the next launch finds what the last one left. Drawing is set up on first need.
 */
#include "playtest/SimulatedApp.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/FrameClock.h"
#include "engine/ui/Screen.h"
#include "engine/ui/input/Input.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/hud/HudFold.h"
#include "playtest/OnScreen.h"

namespace qa {

namespace {

constexpr FingerId FirstFinger = 0;
constexpr FingerId SecondFinger = 1;
constexpr int PressSteps = 3;
/// One step for the game to see the finger lift, and one for what that set off.
constexpr int ReleaseSteps = 2;
constexpr int GestureSteps = 15;
/// The share of the screen's width between two pinching fingers at their widest.
constexpr float WidestPinch = 0.8F;
constexpr double LongestLoadingSeconds = 60;

// Runs from 1/15 at the first step to exactly 1 at step 15, so a gesture ends right on its target.
// The cast keeps the division from being done in whole numbers.
float GestureProgress(int step) {
    return static_cast<float>(step) / GestureSteps;
}

} // namespace

// Rounds to the nearest step, as a product can fall just short: at 100 steps a second, 0.29 s
// comes to slightly under 29 and would be cut to 28. Less than half a step gives 0.
std::int64_t StepsIn(double seconds) {
    return std::llround(seconds * FrameClock::StepsPerSecond);
}

// `_platform` takes its folder from `_scratch`, so `_scratch` has to be declared before it. A
// width of 0 replaces the whole size, height included.
SimulatedApp::SimulatedApp(LaunchOptions options)
    : _options(std::move(options)),
      _scratch(_options.dataFolder.empty() ? std::make_unique<ScratchFolder>() : nullptr),
      _platform(_scratch ? _scratch->Path() : _options.dataFolder) {
    if (_options.size.x == 0) {
        _options.size = DefaultSize;
    }
}

void SimulatedApp::RequireRunning() const {
    if (!IsRunning()) {
        throw std::runtime_error("the game is not running");
    }
}

Game& SimulatedApp::GetGame() {
    RequireRunning();
    return *_game;
}

// A game still running is quit in the orderly way first. The seed grows by one with each launch:
// if one launch runs with seed 9, the next runs with 10, so a run of several launches can be
// repeated exactly.
void SimulatedApp::Launch() {
    Quit();
    GameOptions options = _options.game;
    // A real launch never repeats the luck of the one before.
    options.seed += _launches++;
    _game = std::make_unique<Game>(_platform, options);
    Resolve<Screen>().Resize(_options.size);
    Step();
}

void SimulatedApp::Quit() {
    if (IsRunning()) {
        _game->Quit();
        Kill();
    }
}

// Ends the game without telling it, which is the difference from `Quit`. The renderer goes before
// the game it drew, and the window stays for the next one. With no game running, the resets do
// nothing.
void SimulatedApp::Kill() {
    _renderer.reset();
    _game.reset();
    _platform.GetFiles().Flush();
}

// The gap is one jump of the clock, so watches see none of it. The closing step lets the game act
// on its return.
void SimulatedApp::Away(double seconds) {
    GetGame().SetInBackground(true);
    _platform.GetClock().Advance(seconds);
    GetGame().SetInBackground(false);
    Step();
}

void SimulatedApp::Restart(double seconds) {
    Quit();
    _platform.GetClock().Advance(seconds);
    Launch();
}

// The `Quit` within `Restart` then finds no game running, so the game gets no chance to close in
// order.
void SimulatedApp::KillAndRestart(double seconds) {
    Kill();
    Restart(seconds);
}

void SimulatedApp::Step(std::int64_t steps) {
    for (; steps > 0; --steps) {
        _platform.GetClock().Advance(1.0 / FrameClock::StepsPerSecond);
        GetGame().Step();
        // The game asked to be closed: the steps still due are dropped, and the watches are not
        // called for this one.
        if (_platform.GetDevice().TakeQuitRequest()) {
            Quit();
            return;
        }
        // A watch may end itself or another, or throw.
        for (auto watch = _watches.begin(); watch != _watches.end();) {
            // The id is kept because the call may erase the entry and leave the iterator dangling.
            // Looking up the next higher id works either way: if watch 1 removes 2, the pass goes
            // on with 3. A throw leaves the remaining steps unplayed, which is how a session is
            // cut short for a kill.
            const int id = watch->first;
            watch->second();
            watch = _watches.upper_bound(id);
        }
    }
}

int SimulatedApp::WatchSteps(std::function<void()> watch) {
    _watches.emplace(++_lastWatch, std::move(watch));
    return _lastWatch;
}

void SimulatedApp::Play(double seconds) {
    Step(StepsIn(seconds));
}

void SimulatedApp::PlayUntilLoaded() {
    // Loading is asked about before the count, so a game that finishes on the very last step still
    // passes.
    for (std::int64_t left = StepsIn(LongestLoadingSeconds); GetGame().IsLoading(); --left) {
        if (left == 0) {
            throw std::runtime_error(fmt::format("the game is still loading after {} s", LongestLoadingSeconds));
        }
        Step();
    }
}

void SimulatedApp::WaitFor(std::string_view path, double seconds) {
    // A node folded away in the HUD counts as reachable, since `Tap` can unfold it.
    const auto reachable = [path] { return FindShown(path) != nullptr || FoldHolding(path) != nullptr; };
    // The order matters: the path is looked up only while a game runs. With 0 seconds it has to be
    // shown already.
    for (std::int64_t left = StepsIn(seconds); !IsRunning() || !reachable(); --left) {
        if (left <= 0) {
            throw std::runtime_error(fmt::format("{} was not shown within {} s", path, seconds));
        }
        Step();
    }
}

void SimulatedApp::Tap(Vec2 pixel) {
    RequireRunning();
    Resolve<Input>().FingerDown(FirstFinger, pixel);
    Step(PressSteps);
    Resolve<Input>().FingerUp(FirstFinger, pixel);
    Step(ReleaseSteps);
}

void SimulatedApp::Tap(std::string_view path) {
    RequireRunning();
    const Node* node = FindShown(path);
    if (const HudFold* fold = node == nullptr ? FoldHolding(path) : nullptr) {
        // As a player would, through the "More" of the column that folded it away.
        if (const std::optional<Vec2> more = PixelOf(fold->Toggle().GetNode())) {
            Tap(*more);
            // The first search came back empty, so the node is looked up again now that the column
            // has unfolded. If it is still hidden, the tap fails below.
            node = FindShown(path);
        }
    }
    if (node == nullptr) {
        throw std::runtime_error(fmt::format("{} is not shown", path));
    }
    const std::optional<Vec2> pixel = PixelOf(*node);
    if (!pixel) {
        throw std::runtime_error(fmt::format("{} is off the screen", path));
    }
    Tap(*pixel);
}

void SimulatedApp::Drag(Vec2 from, Vec2 to) {
    RequireRunning();
    const Inject<Input> input;
    input->FingerDown(FirstFinger, from);
    // Lets the game see the press at `from` before the finger moves.
    Step();
    for (int step = 1; step <= GestureSteps; ++step) {
        input->FingerMove(FirstFinger, Lerp(from, to, GestureProgress(step)));
        Step();
    }
    input->FingerUp(FirstFinger, to);
    Step(ReleaseSteps);
}

void SimulatedApp::Pinch(float factor) {
    RequireRunning();
    const Inject<Input> input;
    const Vec2 middle = Vec2(_options.size) / 2.0F;
    // The wider end of the pinch spans 80% of the width, whichever end that is. On a screen 1000
    // wide, factor 2 takes each finger from 200 to 400 pixels off the middle, and factor 0.5 from
    // 400 to 200.
    const Vec2 start(middle.x * WidestPinch / std::max(factor, 1.0F), 0);
    const Vec2 end = start * factor;
    input->FingerDown(FirstFinger, middle - start);
    input->FingerDown(SecondFinger, middle + start);
    Step();
    for (int step = 1; step <= GestureSteps; ++step) {
        const Vec2 reach = Lerp(start, end, GestureProgress(step));
        input->FingerMove(FirstFinger, middle - reach);
        input->FingerMove(SecondFinger, middle + reach);
        Step();
    }
    input->FingerUp(FirstFinger, middle - end);
    input->FingerUp(SecondFinger, middle + end);
    Step(ReleaseSteps);
}

void SimulatedApp::PressKey(std::string_view name) {
    const std::optional<Key> key = KeyNamed(name);
    if (!key) {
        throw std::runtime_error(fmt::format("there is no key {}", name));
    }
    // A key the game does not accept now is dropped, yet the step below still passes.
    if (GetGame().AcceptsKeys()) {
        Resolve<Input>().KeyDown(*key);
    }
    Step();
}

Picture SimulatedApp::Screenshot() {
    Renderer& renderer = GetRenderer();
    renderer.Draw();
    _lastFrame = renderer.Stats();
    return renderer.Screenshot();
}

const FrameStats& SimulatedApp::Draw() {
    Renderer& renderer = GetRenderer();
    renderer.Draw();
    renderer.Present();
    Renderer::Finish();
    _lastFrame = renderer.Stats();
    return _lastFrame;
}

Renderer& SimulatedApp::GetRenderer() {
    RequireRunning();
    // Opened before the renderer, which needs its GL context, and kept across launches, while each
    // game gets a new renderer. A run that never draws opens no window.
    if (!_window) {
        _window = GlWindow::OpenOffscreen(_options.size);
    }
    if (!_renderer) {
        _renderer = std::make_unique<Renderer>();
    }
    return *_renderer;
}

} // namespace qa

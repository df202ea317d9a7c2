#include <chrono>
#include <cmath>
#include <numbers>

#include "bench/BudgetTable.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameClock.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/levels/LevelSystem.h"
#include "game/world/LevelView.h"
#include "game/world/camera/GameCamera.h"
#include "playtest/Measures.h"
#include "playtest/SimulatedApp.h"
#include "playtest/autoplay/Autoplay.h"

namespace qa {

namespace {

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;
constexpr double Day = 24 * Hour;

/// A player with all the money there is, who builds and hires as fast as the game allows.
constexpr double BuildingTime = 2 * Hour;
/// Each press of the key doubles the money.
constexpr int MoneyKeyPresses = 40;
constexpr int CrowdFactor = 4;
constexpr int FrameCount = 120;

/// The location that the benchmarks of play share, in their order. Only one game runs at a time.
std::unique_ptr<SimulatedApp>& Shared() {
    // Never destroyed at exit, which may come after a filter left it running.
    static auto* app = new std::unique_ptr<SimulatedApp>;
    return *app;
}

/// Plays until the location is as busy as it gets and its pools have grown.
SimulatedApp& BusyLocation() {
    if (!Shared()) {
        LaunchOptions options;
        options.game.settings.emplace_back("Cheats", "true");
        auto& app = *(Shared() = std::make_unique<SimulatedApp>(options));
        app.Launch();
        app.PlayUntilLoaded();
        for (int press = 0; press < MoneyKeyPresses; ++press) {
            app.PressKey("S");
        }
        Autoplay(app, BuildingTime);
        app.Play(5 * Minute);
    }
    return *Shared();
}

void EndBusyLocation() {
    Shared().reset();
}

/// A worker of the same room for each worker there is, until there are that many times the characters.
void Crowd(int factor) {
    auto& factory = Resolve<CharactersFactory>();
    std::vector<CharacterConfig> workers;
    for (const CharacterView* character : factory.Characters()) {
        if (character != nullptr && character->Config.Savable && !character->Config.Card) {
            workers.push_back(character->Config);
        }
    }
    const std::size_t wanted = factor * factory.Characters().size();
    for (std::size_t next = 0; !workers.empty() && factory.Characters().size() < wanted; ++next) {
        const CharacterConfig& worker = workers[next % workers.size()];
        factory.SpawnDefaultCharacter(worker.Room, worker.Type);
    }
}

/// A day of play on the busy location leaves the memory as it found it.
void Memory(benchmark::State& state) {
    SimulatedApp& app = BusyLocation();
    const double before = ResidentMegabytes();
    while (state.KeepRunning()) {
        app.Play(Day);
    }
    state.counters[budget::MemoryMb] = ResidentMegabytes();
    state.counters[budget::MemoryGrowthMb] = ResidentMegabytes() - before;
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

/// Plays and draws a frame with the camera at `share` of its way to and fro across the whole level.
const FrameStats& CrossLevel(SimulatedApp& app, float share) {
    const LevelView& level = *Resolve<LevelSystem>().CurrentLevel();
    const Vec3 low = level.BoundsMin();
    const Vec3 high = level.BoundsMax();
    const float turn = 2 * std::numbers::pi_v<float> * share;
    const Vec3 across(0.5F - 0.5F * std::cos(turn), 0, 0.5F - 0.5F * std::cos(3 * turn));
    Resolve<GameCamera>().MoveTo(Vec3(low.x, level.DefaultPos().y, low.z) + across * (high - low));
    app.Step();
    return app.Draw();
}

/// The busy location as the player first sees it, drawn while the camera crosses it.
void LocationAtStartingZoom(benchmark::State& state) {
    SimulatedApp& app = BusyLocation();
    Resolve<GameCamera>().SceneCam().SetSize(Resolve<LevelSystem>().CurrentLevel()->MinCamSize());
    app.Draw();
    int frame = 0;
    while (state.KeepRunning()) {
        CrossLevel(app, static_cast<float>(frame++) / FrameCount);
    }
    state.counters[budget::FramesPerSecond] = {FrameCount, benchmark::Counter::kIsRate};
}
BENCHMARK(LocationAtStartingZoom)
    ->Iterations(FrameCount)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

/// The same from as far out as the camera goes.
void LocationAtWidestZoom(benchmark::State& state) {
    SimulatedApp& app = BusyLocation();
    Resolve<GameCamera>().SceneCam().SetSize(Resolve<LevelSystem>().CurrentLevel()->MaxCamSize());
    app.Draw();
    FrameStats most;
    int frame = 0;
    while (state.KeepRunning()) {
        const FrameStats& drawn = CrossLevel(app, static_cast<float>(frame++) / FrameCount);
        most.drawCalls = std::max(most.drawCalls, drawn.drawCalls);
        most.triangles = std::max(most.triangles, drawn.triangles);
    }
    state.counters[budget::DrawCalls] = most.drawCalls;
    state.counters[budget::Triangles] = most.triangles;
    state.counters["characters"] = app.GetGame().Describe().characters;
}
BENCHMARK(LocationAtWidestZoom)
    ->Iterations(FrameCount)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

/// Then the same with four times the characters, which leaves the location crowded.
void Steps(benchmark::State& state) {
    SimulatedApp& app = BusyLocation();
    StepTimes times;
    StepTimes crowded;
    int characters = 0;
    while (state.KeepRunning()) {
        times = TimeSteps(app, StepsIn(10 * Minute));
        characters = app.GetGame().Describe().characters;
        Crowd(CrowdFactor);
        app.Play(Minute);
        crowded = TimeSteps(app, StepsIn(10 * Minute));
    }
    state.counters[budget::StepUs] = times.mean;
    state.counters[budget::StepUs99] = times.percentile99;
    state.counters["characters"] = characters;
    state.counters["crowded_characters"] = app.GetGame().Describe().characters;
    state.counters[budget::CrowdFactor] = crowded.mean / times.mean;
    EndBusyLocation();
}
BENCHMARK(Steps)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Up to the first picture of play. In a window each step of loading also waits for its frame, so that is added.
void Start(benchmark::State& state) {
    EndBusyLocation();
    while (state.KeepRunning()) {
        const auto start = std::chrono::steady_clock::now();
        SimulatedApp app({});
        app.Launch();
        app.PlayUntilLoaded();
        app.Screenshot();
        const std::chrono::duration<double> work = std::chrono::steady_clock::now() - start;
        state.counters[budget::StartSeconds] = work.count() + Resolve<FrameClock>().UnscaledTime();
    }
}
BENCHMARK(Start)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace qa

#include <chrono>

#include "bench/BudgetTable.h"
#include "engine/scene/FrameClock.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/view/CharacterView.h"
#include "playtest/Measures.h"
#include "playtest/SimulatedApp.h"
#include "playtest/autoplay/Autoplay.h"

namespace qa {

namespace {

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;

/// A player with all the money there is, who builds and hires as fast as the game allows.
constexpr double BuildingTime = 2 * Hour;
/// Each press of the key doubles the money.
constexpr int MoneyKeyPresses = 40;
constexpr int CrowdFactor = 4;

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

void Memory(benchmark::State& state) {
    SimulatedApp& app = BusyLocation();
    const double before = ResidentMegabytes();
    while (state.KeepRunning()) {
        app.Play(Hour);
    }
    state.counters[budget::MemoryMb] = ResidentMegabytes();
    state.counters[budget::MemoryGrowthMb] = ResidentMegabytes() - before;
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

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

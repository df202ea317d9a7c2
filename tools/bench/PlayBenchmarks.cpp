#include <chrono>

#include "bench/BudgetTable.h"
#include "engine/scene/FrameClock.h"
#include "playtest/Measures.h"
#include "playtest/SimulatedApp.h"

namespace qa {

namespace {

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;

/// Plays until the location is as busy as it gets and its pools have grown.
void WarmUp(SimulatedApp& app) {
    app.Launch();
    app.PlayUntilLoaded();
    // PENDING: build the whole location and hire all its staff.
    app.Play(5 * Minute);
}

void Memory(benchmark::State& state) {
    SimulatedApp app({});
    WarmUp(app);
    const double before = ResidentMegabytes();
    while (state.KeepRunning()) {
        app.Play(Hour);
    }
    state.counters[budget::MemoryMb] = ResidentMegabytes();
    state.counters[budget::MemoryGrowthMb] = ResidentMegabytes() - before;
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

void Steps(benchmark::State& state) {
    SimulatedApp app({});
    WarmUp(app);
    StepTimes times;
    while (state.KeepRunning()) {
        times = TimeSteps(app, StepsIn(10 * Minute));
    }
    state.counters[budget::StepUs] = times.mean;
    state.counters[budget::StepUs99] = times.percentile99;
}
BENCHMARK(Steps)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Up to the first picture of play. In a window each step of loading also waits for its frame, so that is added.
void Start(benchmark::State& state) {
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

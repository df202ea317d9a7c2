#include "playtest/Measures.h"

#include <chrono>
#include <fstream>
#include <map>

#include <unistd.h>

#include "playtest/SimulatedApp.h"

namespace qa {

StepTimes TimeSteps(SimulatedApp& app, std::int64_t steps) {
    using Clock = std::chrono::steady_clock;
    using Microseconds = std::chrono::duration<double, std::micro>;

    // Counted by whole microseconds, so that a long wait does not add to the memory that is being watched.
    std::map<std::int64_t, std::int64_t> counts;
    Microseconds total{0};
    std::int64_t played = 0;
    for (; played < steps && (played == 0 || app.IsRunning()); ++played) {
        const Clock::time_point start = Clock::now();
        app.Step();
        const Clock::duration time = Clock::now() - start;
        total += time;
        ++counts[std::chrono::ceil<std::chrono::microseconds>(time).count()];
    }

    StepTimes times{.mean = played > 0 ? total.count() / static_cast<double>(played) : 0};
    std::int64_t slower = played;
    for (auto count = counts.begin(); slower > played / 100; ++count) {
        times.percentile99 = static_cast<double>(count->first);
        slower -= count->second;
    }
    return times;
}

double ResidentMegabytes() {
    constexpr double BytesPerMegabyte = 1024 * 1024;
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / BytesPerMegabyte;
}

} // namespace qa

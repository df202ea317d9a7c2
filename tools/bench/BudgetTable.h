#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace qa {

/// The counters through which a benchmark fills a row of the budget table: `state.counters[budget::SaveMs] = 0.4;`.
namespace budget {

inline constexpr const char* StepUs = "step_us";
inline constexpr const char* StepUs99 = "step_us_p99";
inline constexpr const char* CrowdFactor = "crowd_factor";
inline constexpr const char* SaveMs = "save_ms";
inline constexpr const char* DrawCalls = "draw_calls";
inline constexpr const char* Triangles = "triangles";
inline constexpr const char* FramesPerSecond = "fps";
inline constexpr const char* StartSeconds = "start_s";
inline constexpr const char* MemoryMb = "rss_mb";
inline constexpr const char* MemoryGrowthMb = "rss_growth_mb";

} // namespace budget

/// Reports benchmarks as usual, and gathers their counters into the table of the game's budgets.
class BudgetTable : public benchmark::ConsoleReporter {
public:
    BudgetTable() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    /// Where several benchmarks fill one row, the worst counts. False when a budget is broken.
    bool Print() const;

private:
    std::map<std::string, std::vector<double>> _measured;
};

} // namespace qa

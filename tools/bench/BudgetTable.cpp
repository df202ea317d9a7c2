/*
 * Collects the counters of finished benchmark runs by name and holds them against a fixed list of
 * limits. ReportRuns lets the console print the runs first, then appends their values to
 * _measured; Print walks the limits in order and looks up each counter there. Print therefore
 * belongs after the last run, since it judges just what has been gathered by then.
 */
#include "bench/BudgetTable.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/core.h>

namespace qa {

namespace {

enum class Bound { AtMost, AtLeast };

struct Budget {
    const char* counter;
    std::string_view what;
    double limit;
    int decimals = 0;
    Bound bound = Bound::AtMost;
};

// A frame at 60 a second lasts about 16667 us, so the mean step gets about 166.7 us and the 99th
// percentile about 1666.7 us.
constexpr double FrameMicroseconds = 1e6 / 60;

constexpr auto Budgets = std::to_array<Budget>({
    {budget::StepUs, "one step without drawing, us", FrameMicroseconds / 100, 1},
    {budget::StepUs99, "its 99th percentile, us", FrameMicroseconds / 10, 1},
    {budget::CrowdFactor, "the step with four times the characters, times", 5, 1},
    {budget::SaveMs, "one save on the main thread, ms", 1, 2},
    {budget::DrawCalls, "draw calls at the widest zoom", 150},
    {budget::Triangles, "triangles at the widest zoom", 80'000},
    {budget::FramesPerSecond, "frames a second at 540 x 960", 30, 1, Bound::AtLeast},
    {budget::StartSeconds, "start to playable, s", 2.5, 2},
    {budget::MemoryMb, "memory without the GL driver, MB", 120, 1},
    {budget::MemoryGrowthMb, "its growth over a day of play, MB", 1, 1},
});

void PrintRow(std::string_view what, std::string_view limit, std::string_view measured, std::string_view verdict) {
    fmt::print("{:<48}{:>12}{:>14}  {}\n", what, limit, measured, verdict);
}

} // namespace

void BudgetTable::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        for (const auto& [name, counter] : run.counters) {
            // Aggregates such as a mean or a standard deviation are skipped, as they aren't
            // measurements of their own.
            if (run.run_type == Run::RT_Iteration) {
                _measured[name].push_back(counter.value);
            }
        }
    }
}

bool BudgetTable::Print() const {
    bool allKept = true;
    fmt::print("\n");
    PrintRow("what", "budget", "measured", "");
    for (const Budget& row : Budgets) {
        const bool atMost = row.bound == Bound::AtMost;
        const std::string limit = fmt::format("{} {:.{}f}", atMost ? "<=" : ">=", row.limit, row.decimals);
        const auto values = _measured.find(row.counter);
        // A filter may leave a counter unfilled; such a row is shown but doesn't fail the table.
        if (values == _measured.end()) {
            PrintRow(row.what, limit, "not measured", "");
            continue;
        }
        // An entry exists only once a value was pushed, so the range is never empty. For a lower
        // bound the smallest value counts: 42 and 28 against 30 give 28, which is broken.
        const double worst = atMost ? std::ranges::max(values->second) : std::ranges::min(values->second);
        const bool kept = atMost ? worst <= row.limit : worst >= row.limit;
        PrintRow(row.what, limit, fmt::format("{:.{}f}", worst, row.decimals), kept ? "ok" : "BROKEN");
        allKept = allKept && kept;
    }
    return allKept;
}

} // namespace qa

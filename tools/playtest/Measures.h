#pragma once

#include <cstdint>

namespace qa {

class SimulatedApp;

/// How long the steps of some stretch of play took, in microseconds.
struct StepTimes {
    double mean = 0;
    double percentile99 = 0;
    /// Those who were walking at its start and at its end and had got nowhere.
    int stuckWalkers = 0;
};

/// Plays that many steps and times each.
StepTimes TimeSteps(SimulatedApp& app, std::int64_t steps);
/// The memory that this process holds now.
double ResidentMegabytes();

} // namespace qa

#pragma once

#include <algorithm>
#include <chrono>

#include "engine/scene/FrameClock.h"

namespace qa {

/// Turns real time into the game's fixed steps.
class StepPacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Time that would take more steps than this to make up is let go, so a slow machine is never buried in steps.
    static constexpr int MostStepsAtOnce = 15;
    static constexpr Clock::duration StepLength = Clock::duration(std::chrono::seconds(1)) / FrameClock::StepsPerSecond;

    /// The first step is due at `start`.
    explicit StepPacer(Clock::time_point start) : _nextStep(start) {}

    Clock::time_point NextStep() const { return _nextStep; }

    /// How many steps to play now.
    int TakeDueSteps(Clock::time_point now) {
        const Clock::rep due = now < _nextStep ? 0 : (now - _nextStep) / StepLength + 1;
        _nextStep += due * StepLength;
        return static_cast<int>(std::min<Clock::rep>(due, MostStepsAtOnce));
    }

private:
    Clock::time_point _nextStep;
};

} // namespace qa

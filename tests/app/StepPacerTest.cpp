/*
 * Feeds the pacer made-up times instead of a running clock, so the counts of due steps are exact.
 */
#include <gtest/gtest.h>

#include "app/StepPacer.h"

namespace qa {
namespace {

using namespace std::chrono_literals;

constexpr StepPacer::Clock::time_point Start{1h};

TEST(StepPacerTest, PlaysSixtyStepsASecondAtAnyFrameRate) {
    for (const auto frame : {2ms, 20ms, 125ms}) {
        StepPacer pacer(Start);
        int steps = 0;
        for (auto now = Start; now <= Start + 10s; now += frame) {
            steps += pacer.TakeDueSteps(now);
        }
        // One step is due at Start itself and 600 follow in ten seconds; each frame length divides
        // 10s, so the last call lands on the end.
        EXPECT_EQ(steps, 601) << frame.count();
    }
}

TEST(StepPacerTest, AStallIsNotMadeUpLater) {
    StepPacer pacer(Start);
    EXPECT_EQ(pacer.TakeDueSteps(Start + 1min), StepPacer::MostStepsAtOnce);
    EXPECT_EQ(pacer.TakeDueSteps(Start + 1min), 0);
    EXPECT_GT(pacer.NextStep(), Start + 1min);
}

} // namespace
} // namespace qa

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qa {

/// The state of play as tools and tests see it from outside.
struct GameReport {
    int location = 0;
    int tutorial = -1; ///< The running tutorial's id.
    int task = -1;     ///< The current task's id.
    int characters = 0;
    // What a long game must not pile up.
    int nodes = 0;
    int timers = 0;
    int delayedCalls = 0;
    std::int64_t handlers = 0;        ///< Held by all events.
    std::vector<std::string> windows; ///< The class names of the open ones.
    std::vector<std::pair<std::string, double>> values;
    std::vector<std::string> flags; ///< Those that are set.
};

} // namespace qa

#pragma once

#include <cstdint>
#include <string>

namespace qa {

class SimulatedApp;

struct AutoplayOptions {
    /// The longest that a tip is left unanswered, at random.
    double tipDelay = 0;
    /// Of those whiles.
    std::uint64_t seed = 0;
};

/// Plays that long as a sensible player who only touches the screen and pays no money. Returns one JSON line on how it
/// went, with times in seconds from its start.
std::string Autoplay(SimulatedApp& app, double seconds, const AutoplayOptions& options = {});

} // namespace qa

#pragma once

#include <string>

namespace qa {

class SimulatedApp;

/// Plays that long as a sensible player who only touches the screen and pays no money. Returns one JSON line on how it
/// went, with times in seconds from its start.
std::string Autoplay(SimulatedApp& app, double seconds);

} // namespace qa

#pragma once

#include <functional>
#include <string>

namespace qa {

class Player;
class SimulatedApp;

/// Plays that long as a sensible player who only touches the screen and pays no money. Returns one JSON line on how it
/// went, with times in seconds from its start. `meanwhile`, if given, has its turn before each of the player's.
std::string Autoplay(SimulatedApp& app, double seconds, const std::function<void(Player&)>& meanwhile = {});

} // namespace qa

#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace qa {

class Player;
class SimulatedApp;
struct TownVisits;

struct AutoplayOptions {
    /// The longest that a tip is left unanswered, at random.
    double tipDelay = 0;
    /// Of those whiles.
    std::uint64_t seed = 0;
    /// The tips already left for a while, when they are to be kept across launches (see `Player::DawdleOnTips`).
    std::set<std::pair<int, int>>* dawdledTips = nullptr;
    /// Where the moves between home and the event's town are kept across launches (see `Player::KeepTownVisits`).
    TownVisits* townVisits = nullptr;
    /// If given, has its turn before each of the player's.
    std::function<void(Player&)> meanwhile;
};

/// Plays that long as a sensible player who only touches the screen and pays no money. Returns one JSON line on how it
/// went, with times in seconds from its start.
std::string Autoplay(SimulatedApp& app, double seconds, const AutoplayOptions& options = {});

} // namespace qa

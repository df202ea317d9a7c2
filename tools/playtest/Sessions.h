#pragma once

#include <cstdint>
#include <string>

namespace qa {

class SimulatedApp;

struct SessionsOptions {
    /// Of the clock, counted from the day that it shows.
    int days = 0;
    /// The longest that the player leaves a tip unanswered.
    double tipDelay = 0;
    std::uint64_t seed = 0;
};

/// Plays the game as most people do: a few minutes at a time, three to five times a day in the waking hours, with the
/// clock jumping across the hours between. Each session is `autoplay` for three to twelve minutes, at random, and ends
/// with the game sent to the background, closed, or, one time in five, killed at a random moment of it; the next comes
/// back from the background or starts the game again. The first is played at once, and the game is left running after
/// the last. Returns one JSON line: the `sessions` and how they ended, the `play_minutes`, the `town_minutes` of them
/// in the event's town, what was `met` (`Encounters`) with the rooms `left_behind` and the `arrivals` in new locations,
/// and the accounts of the `Ledger`.
std::string PlaySessions(SimulatedApp& app, const SessionsOptions& options);

} // namespace qa

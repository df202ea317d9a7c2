#pragma once

#include <cstdint>
#include <string>

namespace qa {

class SimulatedApp;

struct SweepOptions {
    int kills = 0;
    /// Of play, loadings included, over which the kills fall at random.
    double seconds = 0;
    /// The longest that the player leaves a tip unanswered.
    double tipDelay = 0;
    std::uint64_t seed = 0;
};

/// Plays the game with `autoplay` and kills it as a phone would, at random moments and once a few seconds into each
/// stretch between two tips in which a tutorial holds saving off, which takes the place of a kill at random unless none
/// is left; starts it again a little later, and keeps the `Ledger` of it all. Returns one JSON line: `kills`,
/// `held_kills` by tutorial, the longest `unsaved_s` and `unsaved_in_tutorial_s`, and the ledger's accounts
/// (`Ledger::AddTo`).
std::string KillSweep(SimulatedApp& app, const SweepOptions& options);

} // namespace qa

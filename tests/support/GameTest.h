#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "playtest/SimulatedApp.h"

namespace qa {

/// The real game, with the real content, on the simulated platform in a data folder of its own. A test prepares what
/// it needs (settings, files, the clock), calls `Start` and reaches the game's systems with `Resolve`. The tutorial is
/// skipped unless the test sets `SkipTutorial` to false.
class GameTest : public ::testing::Test, public SimulatedApp {
protected:
    GameTest();

    /// Overrides a project setting from the next launch on.
    void Set(std::string name, std::string value);
    /// Launches the game, quitting it first if it runs, and plays until it has loaded.
    void Start();
    /// Closes the welcome offer, which greets every start: most tests are about something else.
    void SetWelcomeOfferAside();
    /// Plays playtest steps, one a line, and returns what they printed. A failed step throws.
    std::string RunScript(std::string_view script);

    SimulatedClock& GetClock() { return GetPlatform().GetClock(); }
    FolderFiles& GetFiles() { return GetPlatform().GetFiles(); }
};

} // namespace qa

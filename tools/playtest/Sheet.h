#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qa {

class SimulatedApp;

/// Every window of the location the player is in, opened in turn as a player meets it.
struct Sheet {
    /// By picture: a window's class name, and for each of its tabs the name with the tab's after a dash.
    std::map<std::string, std::vector<std::string>> flaws;
    /// The pictures in the order they were taken.
    std::vector<std::string> pictures;
    /// Windows that belong to other locations, or have nothing to show in this one.
    std::vector<std::string> elsewhere;
    /// Windows that the game would not open yet: a welcome back or a gift of the day during the first tutorial.
    std::vector<std::string> notYet;
    /// Windows for this location that did not show though the game would open them.
    std::vector<std::string> unopened;

    /// One JSON line: `pictures`, `elsewhere`, `not_yet`, `unopened`, and the `flaws` of each picture that has some.
    std::string ToJson() const;
};

/// Opens each window, and each of its tabs, with `OpenAsMet`, checks its `LayoutFlaws` and closes it again. With a
/// folder, it also saves a picture of each as PICTURE.png there. The HUD's own parts are the main screen, and are
/// left out.
Sheet TakeSheet(SimulatedApp& app, const std::filesystem::path* folder);

} // namespace qa

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qa {

class BaseWindow;
class SimulatedApp;

/// The class names of the scene's windows, once each, in the order of the scene.
std::vector<std::string> WindowNames();
/// The window of that class name for the location the player is in; null when it has none there.
BaseWindow* FindWindow(std::string_view name);
/// Whether the game has a window of that class name anywhere.
bool IsWindowName(std::string_view name);

enum class WindowOpening {
    Shown,
    /// The location has no such window, or nothing that it could show: a time offer of the home in an event's town.
    NotHere,
    /// The game would not open it yet: a welcome back or a gift of the day during the first tutorial.
    NotYet,
    /// It did not show though the game would open it.
    Failed,
};

/// Opens the window of that class name as the game does, with what it needs to show something: the arguments its
/// callers give it, or the state that makes the game open it (an offer that starts, an absence, a building under
/// way). It then lets its opening play out.
WindowOpening OpenAsMet(SimulatedApp& app, std::string_view name);
/// Closes every window, also those that are not in the windows' stack.
void CloseEveryWindow(SimulatedApp& app);

} // namespace qa

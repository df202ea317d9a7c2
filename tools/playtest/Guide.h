#pragma once

#include <string>

namespace qa {

class SimulatedApp;

/// Plays that long as a newcomer who does only what the screen says (`ShownNextStep`): reads each tip, taps what the
/// arrow points at, and presses the task button. Returns one JSON line: `seconds` played, `empty`, the seconds (from
/// its start) in which the screen said nothing, `longest_empty`, how many seconds each kind of step was `shown`, and
/// `dead_follows`, the seconds at which a task button that was pressed led to nothing on the screen.
std::string Guide(SimulatedApp& app, double seconds);

} // namespace qa

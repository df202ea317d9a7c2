#pragma once

namespace qa {

class TutorialSystem;

/// Gives the tutorial the steps that lead through the windows of the rooms: a room's own, the cemetery's, a new
/// building's and the orders'.
void RegisterRoomWindowTutorialSteps(TutorialSystem& tutorial);

} // namespace qa

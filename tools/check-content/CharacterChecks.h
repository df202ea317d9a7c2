#pragma once

namespace qa {

class LevelView;
class Mistakes;

/// The character's template has the states and the sockets that the game names.
void CheckCharacter(Mistakes& mistakes);

/// The level gives its staff somewhere to work, wait and stroll, and asks only for animations that exist.
void CheckStaffPoints(const LevelView& level, Mistakes& mistakes);

} // namespace qa

#pragma once

namespace qa {

class LevelView;
class Mistakes;

/// The level has the map points that its rooms' work needs, in the order in which they are looked up.
void CheckPoints(const LevelView& level, Mistakes& mistakes);
/// Every point where somebody stands can be walked to from the spawn point. Builds a copy of the level's template.
void CheckWalks(const LevelView& level, Mistakes& mistakes);

} // namespace qa

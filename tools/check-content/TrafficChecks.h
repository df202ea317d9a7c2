#pragma once

namespace qa {

class LevelView;
class Mistakes;

/// The level has what its hearses, its bus and its passers-by need, and somewhere to get corpses.
void CheckTraffic(const LevelView& level, Mistakes& mistakes);

} // namespace qa

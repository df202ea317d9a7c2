#pragma once

namespace qa {

class Mistakes;

/// The first location has a level, and each level is the location it is named after, with sound bounds and rooms.
void CheckLevels(Mistakes& mistakes);

} // namespace qa

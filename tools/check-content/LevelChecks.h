#pragma once

namespace qa {

class Mistakes;

/// The first location has a level, and each level says that it is the location it is named after.
void CheckLevels(Mistakes& mistakes);

} // namespace qa

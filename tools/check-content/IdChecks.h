#pragma once

namespace qa {

class Mistakes;

/// That each row which the game knows by its id (game/data/ContentIds.h) is there, and is still the row it means.
void CheckContentIds(Mistakes& mistakes);

} // namespace qa

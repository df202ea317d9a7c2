#pragma once

#include "engine/object/Enum.h"

namespace qa {

/// Where the player stands with the event location: waiting for one, free to go in or out while it runs, or owed the
/// rewards of one that has ended.
QA_ENUM(EventLocationState, None, Wait, CanMoveToEvent, CanMoveToBack, MustCollectReward, MustMoveBack);

} // namespace qa

#pragma once

#include "engine/scene/Component.h"
#include "game/core/values/Owners.h"

namespace qa {

/// One piece of research. Its `BuildingTimer` takes no builder and goes on from one location to the next.
// PENDING: the research itself.
class ImprovementItem : public Component, public IGameProgress {};

} // namespace qa

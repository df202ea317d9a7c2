#pragma once

#include "engine/scene/Component.h"
#include "game/core/values/Owners.h"

namespace qa {

/// One grave. Its timers stand still while the player is away.
// PENDING: the grave itself.
class GravePointView : public Component, public IGameProgress {};

} // namespace qa

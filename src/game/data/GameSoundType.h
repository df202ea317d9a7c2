#pragma once

#include "engine/object/Enum.h"
#include "engine/object/Event.h"

namespace qa {

QA_ENUM(GameSoundType, None, Tap, ButtonClick, Purchase, RewardReceive, Window, Music);

/// Where buttons, windows and the world announce their sounds: `_sounds->SoundEvent(GameSoundType::Tap)`.
/// Only `SoundSystem` listens.
struct SoundEvents {
    Event<GameSoundType> SoundEvent;
};

} // namespace qa

#pragma once

#include "engine/scene/Component.h"

namespace qa {

/// The burst over an item that has gone up a level.
class RoomitemUpgradeFx : public Component {
public:
    void Play();
};

/// The sparkle over a card's character. Hang it on the character and play it: it lets go by itself.
class LevelUpCharacterFx : public Component {
public:
    void Play();
    /// Stays where it is in the world.
    void ClearParent();
};

/// Marks the tears of a mourner.
class CryFxView : public Component {};

} // namespace qa

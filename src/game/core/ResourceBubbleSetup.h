#pragma once

#include "engine/ui/graphics/Sprite.h"
#include "game/data/types/GamePlayElement.h"

namespace qa {

class Fields;

/// What flies to one counter of the HUD.
struct ResourceBubbleSetup {
    GamePlayElement Type = GamePlayElement::None;
    int Conversion = 1; ///< The amount that one icon stands for.
    int Max = 10;       ///< The most icons in one flight.
    Sprite Icon;
    Sprite EventIcon; ///< Takes the icon's place in event locations, if it is given.

    void Describe(Fields& fields);
    /// At least one. A negative amount counts as `Max`.
    int IconsFor(float amount) const;
};

} // namespace qa

#pragma once

#include "game/characters/view/CharacterViewBase.h"

namespace qa {

/// The character that templates name and the factory pools.
class CharacterView final : public CharacterViewBase {
public:
    void Reset() override;
};

} // namespace qa

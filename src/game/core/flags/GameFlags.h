#pragma once

#include <vector>

#include "engine/object/Event.h"
#include "game/data/types/GameFlag.h"

namespace qa {

/// The flags that the player has earned or bought.
class GameFlags : public Object {
public:
    using GameFlagEvent = Event<GameFlag>;

    bool Has(GameFlag flag) const;
    /// Does nothing for a flag already held. `update` raises `OnFlagSet`.
    void Set(GameFlag flag, bool update = true);
    void Remove(GameFlag flag);

    /// In the order in which they were set.
    std::vector<GameFlag> GlobalFlags;
    GameFlagEvent OnFlagSet;
};

} // namespace qa

#pragma once

#include "game/world/points/ClickableEventView.h"

namespace qa {

/// A pile of trash on the map, which a tap or a cleaner clears away. A cleaner stands on its `RoomCycle` point.
// PENDING: its looks and `Spawn`.
class ClickableTrashView : public ClickableEventView {
public:
    bool Touch() override;
    /// A cleaner earns half of what a `touch` does.
    void Clean(bool touch);
};

} // namespace qa

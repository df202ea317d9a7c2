#pragma once

#include "game/world/points/RoomPointView.h"

namespace qa {

/// A map point that answers a tap on its `ClickableEvent` collider.
class ClickableEventView : public RoomPointView {
public:
    void Init() override;

    /// Whether the tap was used.
    virtual bool Touch() { return false; }

    Event<> OnTouched;
};

} // namespace qa

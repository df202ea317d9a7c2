#pragma once

#include "engine/object/Inject.h"
#include "engine/scene/Component.h"
#include "platform/DateTime.h"

namespace qa {

class WallClock;

/// The game's clock. There is no server: it is the device's local time.
class ConnectionSystem : public Component {
public:
    DateTime ServerTime() const;

private:
    Inject<WallClock> _clock;
};

} // namespace qa

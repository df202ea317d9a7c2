#pragma once

#include "platform/DateTime.h"

namespace qa {

/// The device's local date and time. The player can set it, so it may jump either way.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual DateTime Now() const = 0;
};

} // namespace qa

#pragma once

#include "engine/object/Inject.h"
#include "engine/scene/Component.h"

namespace qa {

class FrameClock;

/// Base of what plays by the clock. It only notes when it started and works out its look when that is drawn, so it
/// costs nothing in a step, and whether it is playing is the same with and without a display.
class Playback : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// Seconds of game time or, where content says `unscaled`, of real time.
    double Now() const;
    /// Whether that many seconds have passed; a length of n steps has on step n.
    bool HasPassed(double seconds, double since) const;

private:
    Inject<FrameClock> _clock;
    bool _unscaled = false;
};

} // namespace qa

/*
 * Gives subclasses the time of the clock they follow and tells them when a span has passed.
 */
#include "engine/animation/Playback.h"

#include "engine/scene/Fields.h"
#include "engine/scene/FrameClock.h"

namespace qa {

void Playback::Describe(Fields& fields) {
    fields("unscaled", _unscaled);
}

double Playback::Now() const {
    return _unscaled ? _clock->UnscaledTime() : _clock->Time();
}

bool Playback::HasPassed(double seconds, double since) const {
    // A hundredth of a step outweighs rounding without ending anything a step early.
    constexpr double Slack = FrameClock::StepSeconds / 100;
    return Now() - since + Slack >= seconds;
}

} // namespace qa

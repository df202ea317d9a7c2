/*
 * Answers each request for the time straight from the wall clock.
 */
#include "game/core/state/ConnectionSystem.h"

#include "platform/WallClock.h"

namespace qa {

QA_COMPONENT(ConnectionSystem);

DateTime ConnectionSystem::ServerTime() const {
    return _clock->Now();
}

} // namespace qa

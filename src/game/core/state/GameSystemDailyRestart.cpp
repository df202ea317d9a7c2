#include <algorithm>

#include "game/core/state/ConnectionSystem.h"
#include "game/core/state/GameSystem.h"

namespace qa {

namespace {

DateTime NextRestartAfter(DateTime now) {
    const DateTime today = now.Date().AddHours(GameSystem::DAILY_HOURS);
    return now < today ? today : today.AddDays(1);
}

} // namespace

void GameSystem::SetCurrentDay() {
    // A new game's first restart is today's, whether that is past or still to come.
    if (_dailyRestartTime == DateTime()) {
        _dailyRestartTime = _connection->ServerTime().Date().AddHours(DAILY_HOURS);
    }
    CheckLocalTimers();
}

void GameSystem::CheckLocalTimers() {
    const DateTime now = _connection->ServerTime();
    // The next restart is never more than a day away, unless the clock was set back since it was fixed.
    _dailyRestartTime = std::min(_dailyRestartTime, NextRestartAfter(now));
    if (now >= _dailyRestartTime) {
        _dailyRestartTime = NextRestartAfter(now);
        OnResetLocalTimers();
    }
}

} // namespace qa

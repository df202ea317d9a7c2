#pragma once

#include <array>
#include <memory>

#include "engine/object/Inject.h"
#include "engine/object/Object.h"
#include "game/services/notifications/IPushNotification.h"

namespace qa {

class BoostSystem;
class GameParamFactory;
class GameProgressFactory;
class GameSettings;
class SaveSystem;
class WallClock;

/// Keeps four reminders in step with the game each time it goes to the background or comes back: the offline
/// earnings at their cap, the store's free box, its free hard currency, and the end of the video boost.
class PushNotificationSystem : public Object {
public:
    // The reminders' ids keep their established names.
    // NOLINTBEGIN(readability-identifier-naming)
    static constexpr int _offlineId = 10000;
    static constexpr int _freeBoxId = 10010;
    static constexpr int _freeHardId = 10020;
    static constexpr int _videoBoostId = 10030;
    // NOLINTEND(readability-identifier-naming)

    PushNotificationSystem();

    /// Schedules each reminder that is more than a minute away, and cancels those that have been delivered. With the
    /// notifications switched off it cancels all four.
    void UpdateNotifications();
    /// Whole seconds until the reminder's moment; -1 for an id that is not one of the four.
    int GetTime(int identifier) const;

private:
    /// A reminder this close is left as it is.
    static constexpr int NearSeconds = 60;

    Inject<GameSettings> _settings;
    Inject<GameParamFactory> _params;
    Inject<GameProgressFactory> _progresses;
    Inject<BoostSystem> _boosts;
    Inject<SaveSystem> _save;
    Inject<WallClock> _clock;

    std::unique_ptr<IPushNotification> _notifications;
    std::array<int, 4> _identifiers{_offlineId, _freeBoxId, _freeHardId, _videoBoostId};
};

} // namespace qa

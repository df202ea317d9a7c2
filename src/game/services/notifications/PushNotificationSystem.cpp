#include "game/services/notifications/PushNotificationSystem.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/object/Numbers.h"
#include "game/core/boosts/Boost.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/GameSettings.h"
#include "game/data/text/PrettyPrint.h"
#include "game/data/types/AdPlacement.h"
#include "game/save/SaveSystem.h"
#include "game/services/notifications/PushNotificationAndroid.h"
#include "platform/WallClock.h"

namespace qa {

namespace {

/// Cut toward zero.
int WholeSeconds(double seconds) {
    return ToInt(std::trunc(seconds));
}

} // namespace

PushNotificationSystem::PushNotificationSystem() : _notifications(std::make_unique<PushNotificationAndroid>()) {
    _notifications->Init();
}

void PushNotificationSystem::UpdateNotifications() {
    // Those scheduled before the player switched them off would still come.
    if (_settings->DisablePushNotifications()) {
        for (const int identifier : _identifiers) {
            _notifications->Cancel(identifier);
        }
        return;
    }
    for (const int identifier : _identifiers) {
        const int time = GetTime(identifier);
        // One that is due now, such as a free box that is ready, must not keep the others from being scheduled.
        if (time <= NearSeconds) {
            continue;
        }
        switch (_notifications->GetStatus(identifier)) {
            case NotificationStatus::Unknown:
            case NotificationStatus::Scheduled:
                _notifications->SendNotification(
                    identifier, PrettyPrint::ToLocalized(fmt::format("{}_PUSH_TITLE", identifier)),
                    PrettyPrint::ToLocalized(fmt::format("{}_PUSH_TEXT", identifier)), time);
                break;
            case NotificationStatus::Delivered:
                _notifications->Cancel(identifier);
                break;
        }
    }
}

int PushNotificationSystem::GetTime(int identifier) const {
    switch (identifier) {
        case _offlineId: {
            // Counted in doubles: a game that has not been saved yet, as through its first tutorial, was saved
            // aeons ago.
            const double cap = std::trunc(_params->GetParamValue<GameSystem>(GameParamType::MaxOfflineTime));
            const double elapsed = std::trunc((_clock->Now() - _save->SaveTime()).TotalSeconds());
            return WholeSeconds(cap - elapsed);
        }
        case _freeBoxId:
            return WholeSeconds(_progresses->GetProgressGameSystem(GameParamType::BoxStoreTimer)->LeftValue());
        case _freeHardId:
            return WholeSeconds(_progresses->GetProgressGameSystem(GameParamType::CrystalsStoreTimer)->LeftValue());
        case _videoBoostId: {
            // Without a video boost in the balance there is nothing to remind of.
            const Boost* boost = _boosts->GetAdBoost(AdPlacement::VideoBoost);
            return boost != nullptr ? WholeSeconds(boost->LeftDuration()) : 0;
        }
        default:
            return -1;
    }
}

} // namespace qa

/*
 * Registers the device's services with a game's container, so that game code can reach them
 * without knowing the platform behind them. The services come by reference from the platform's own
 * getters.
 */
#include "platform/Platform.h"

#include "engine/object/Container.h"
#include "platform/Preferences.h"
#include "platform/ads/AdService.h"
#include "platform/analytics/AttributionService.h"
#include "platform/analytics/EventAnalyticsService.h"
#include "platform/analytics/RemoteConfigService.h"
#include "platform/notifications/NotificationService.h"
#include "platform/store/StoreService.h"

namespace qa {

void Platform::BindServices(Container& services) {
    services.BindInstance(GetClock());
    services.BindInstance(GetFiles());
    services.BindInstance(GetLinks());
    services.BindInstance(GetDevice());
    services.BindInstance(GetAds());
    services.BindInstance(GetEventAnalytics());
    services.BindInstance(GetRemoteConfig());
    services.BindInstance(GetAttribution());
    services.BindInstance(GetNotifications());
    services.BindInstance(GetStore());
    // The one object created here rather than fetched. Its constructor reads the stored file, so
    // it needs the platform's files.
    services.Emplace<Preferences>(GetFiles());
}

} // namespace qa

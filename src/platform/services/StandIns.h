#pragma once

#include "platform/ads/TestAdService.h"
#include "platform/analytics/TestAttribution.h"
#include "platform/analytics/TestEventAnalytics.h"
#include "platform/analytics/TestRemoteConfig.h"
#include "platform/notifications/TestNotificationService.h"
#include "platform/store/TestStoreService.h"

namespace qa {

class Files;
class WallClock;

/// The local stand-ins for the services that a phone would reach over the network, each keeping its state in the data
/// folder. The desktop and the simulated device carry the same ones.
struct StandIns {
    StandIns(Files& files, WallClock& clock)
        : Ads(files),
          EventAnalytics(files),
          RemoteConfig(files, clock),
          Attribution(files),
          Notifications(files, clock),
          Store(files) {}

    TestAdService Ads;
    TestEventAnalytics EventAnalytics;
    TestRemoteConfig RemoteConfig;
    TestAttribution Attribution;
    TestNotificationService Notifications;
    TestStoreService Store;
};

} // namespace qa

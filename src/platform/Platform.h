#pragma once

namespace qa {

class AdService;
class AttributionService;
class EventAnalyticsService;
class NotificationService;
class RemoteConfigService;
class Container;
class Device;
class Files;
class Links;
class StoreService;
class WallClock;

/// Everything a device provides to the game. It outlasts the games that run on it.
class Platform {
public:
    virtual ~Platform() = default;

    virtual WallClock& GetClock() = 0;
    virtual Files& GetFiles() = 0;
    virtual Links& GetLinks() = 0;
    virtual Device& GetDevice() = 0;
    virtual AdService& GetAds() = 0;
    virtual EventAnalyticsService& GetEventAnalytics() = 0;
    virtual RemoteConfigService& GetRemoteConfig() = 0;
    virtual AttributionService& GetAttribution() = 0;
    virtual NotificationService& GetNotifications() = 0;
    virtual StoreService& GetStore() = 0;

    /// Makes each of the above, and the `Preferences`, reachable through `Inject`.
    void BindServices(Container& services);
};

} // namespace qa

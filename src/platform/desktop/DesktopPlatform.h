#pragma once

#include <filesystem>

#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "platform/WallClock.h"
#include "platform/ads/TestAdService.h"
#include "platform/analytics/TestAttribution.h"
#include "platform/analytics/TestEventAnalytics.h"
#include "platform/analytics/TestRemoteConfig.h"
#include "platform/files/FolderFiles.h"
#include "platform/notifications/TestNotificationService.h"
#include "platform/store/TestStoreService.h"

namespace qa {

class SystemClock : public WallClock {
public:
    DateTime Now() const override;
};

/// Hands the address to the desktop's own opener, never to a shell.
class BrowserLinks : public Links {
private:
    bool Launch(const std::string& url) override;
};

class DesktopDevice : public Device {
public:
    void SetNeverSleep(bool neverSleep) override;
};

/// A Linux desktop as the game's device.
class DesktopPlatform : public Platform {
public:
    /// "quiet-acres" in the user's XDG data folder. Throws when the environment names none.
    static std::filesystem::path DefaultDataFolder();

    explicit DesktopPlatform(const std::filesystem::path& dataFolder) : _files(dataFolder, _disk) {}

    WallClock& GetClock() override { return _clock; }
    Files& GetFiles() override { return _files; }
    Links& GetLinks() override { return _links; }
    Device& GetDevice() override { return _device; }
    AdService& GetAds() override { return _ads; }
    EventAnalyticsService& GetEventAnalytics() override { return _eventAnalytics; }
    RemoteConfigService& GetRemoteConfig() override { return _remoteConfig; }
    AttributionService& GetAttribution() override { return _attribution; }
    NotificationService& GetNotifications() override { return _notifications; }
    StoreService& GetStore() override { return _store; }

private:
    SystemClock _clock;
    Disk _disk;
    FolderFiles _files;
    BrowserLinks _links;
    DesktopDevice _device;
    TestAdService _ads{_files};
    TestEventAnalytics _eventAnalytics{_files};
    TestRemoteConfig _remoteConfig{_files, _clock};
    TestAttribution _attribution{_files};
    TestNotificationService _notifications{_files, _clock};
    TestStoreService _store{_files};
};

} // namespace qa

#pragma once

#include <filesystem>

#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "platform/WallClock.h"
#include "platform/files/FolderFiles.h"
#include "platform/services/StandIns.h"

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
    AdService& GetAds() override { return _standIns.Ads; }
    EventAnalyticsService& GetEventAnalytics() override { return _standIns.EventAnalytics; }
    RemoteConfigService& GetRemoteConfig() override { return _standIns.RemoteConfig; }
    AttributionService& GetAttribution() override { return _standIns.Attribution; }
    NotificationService& GetNotifications() override { return _standIns.Notifications; }
    StoreService& GetStore() override { return _standIns.Store; }

private:
    SystemClock _clock;
    Disk _disk;
    FolderFiles _files;
    BrowserLinks _links;
    DesktopDevice _device;
    StandIns _standIns{_files, _clock};
};

} // namespace qa

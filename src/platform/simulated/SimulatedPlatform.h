#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "platform/WallClock.h"
#include "platform/files/FolderFiles.h"
#include "platform/services/StandIns.h"

namespace qa {

/// A clock that moves only when told to.
class SimulatedClock : public WallClock {
public:
    DateTime Now() const override { return _now; }
    void Set(DateTime now) { _now = now; }
    void Advance(double seconds) { _now = _now.AddSeconds(seconds); }

private:
    DateTime _now{2025, 6, 2, 12};
};

/// Opens nothing and remembers what it was asked for.
class SimulatedLinks : public Links {
public:
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    bool Launch(const std::string& url) override;

    std::vector<std::string> _opened;
};

/// Its screen has no sleep to keep away.
class SimulatedDevice : public Device {
public:
    void SetNeverSleep(bool /*neverSleep*/) override {}
};

/// The real disk, except that it can be filled up and does not wait for the hardware, so that long runs stay fast.
class SimulatedDisk : public Disk {
public:
    void SetFull(bool full) { _full = full; }

private:
    void Put(int descriptor, std::string_view text) override;
    void Sync(int /*descriptor*/) override {}

    std::atomic<bool> _full = false;
};

/// The device of tools and tests. Its files are real, in `dataFolder`.
class SimulatedPlatform : public Platform {
public:
    explicit SimulatedPlatform(const std::filesystem::path& dataFolder) : _files(dataFolder, _disk) {}

    SimulatedClock& GetClock() override { return _clock; }
    FolderFiles& GetFiles() override { return _files; }
    SimulatedLinks& GetLinks() override { return _links; }
    SimulatedDevice& GetDevice() override { return _device; }
    TestAdService& GetAds() override { return _standIns.Ads; }
    TestEventAnalytics& GetEventAnalytics() override { return _standIns.EventAnalytics; }
    TestRemoteConfig& GetRemoteConfig() override { return _standIns.RemoteConfig; }
    TestAttribution& GetAttribution() override { return _standIns.Attribution; }
    TestNotificationService& GetNotifications() override { return _standIns.Notifications; }
    TestStoreService& GetStore() override { return _standIns.Store; }

    /// While the disk is full, every later write fails half way.
    void SetDiskFull(bool full);

private:
    SimulatedClock _clock;
    SimulatedDisk _disk;
    FolderFiles _files;
    SimulatedLinks _links;
    SimulatedDevice _device;
    StandIns _standIns{_files, _clock};
};

} // namespace qa

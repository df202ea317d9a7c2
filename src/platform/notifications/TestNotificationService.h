#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/notifications/NotificationService.h"
#include "platform/services/ServiceSteps.h"
#include "platform/services/TestServiceBehaviour.h"

namespace qa {

class Files;
class WallClock;

/// The local stand-in for the device's notifications: it keeps the list of scheduled reminders, and whether it may post
/// them, in "reminders.json" in the data folder, and counts one as delivered once its time has come. Asked for the
/// permission, it grants it at once, `LateSeconds` later when it is `Late`, never when it `Stalls`, and refuses it when
/// it `Fails`. Without the permission nothing is scheduled.
class TestNotificationService : public Object, public NotificationService {
public:
    static constexpr const char* ScheduleFile = "reminders.json";

    /// A notification as it is kept.
    struct Scheduled {
        int Id = 0;
        std::string ChannelId;
        Notification Content;
    };

    TestNotificationService(Files& files, WallClock& clock);

    TestServiceBehaviour Behaviour() const { return _behaviour.Get(); }
    void SetBehaviour(TestServiceBehaviour behaviour) { _behaviour.Set(behaviour); }
    /// By id.
    const std::map<int, Scheduled>& Reminders() const { return _reminders; }
    const std::vector<NotificationChannel>& Channels() const { return _channels; }

    void RegisterChannel(const NotificationChannel& channel) override;
    bool HasPermission() const override { return _permission; }
    void RequestPermission() override;
    void SendNotification(const Notification& notification, const std::string& channelId, int id) override;
    void UpdateScheduledNotification(int id, const Notification& notification, const std::string& channelId) override;
    NotificationStatus CheckScheduledNotificationStatus(int id) const override;
    void CancelNotification(int id) override;

private:
    void Step();
    void Read();
    void Write();

    Files& _files;
    WallClock& _clock;
    StoredBehaviour _behaviour;
    bool _permission = false;
    std::vector<NotificationChannel> _channels;
    std::map<int, Scheduled> _reminders;
    StepCountdown _permissionAnswer;
};

} // namespace qa

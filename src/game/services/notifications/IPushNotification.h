#pragma once

#include <string>

#include "platform/notifications/NotificationService.h"

namespace qa {

/// The reminders of one kind of device.
class IPushNotification {
public:
    virtual ~IPushNotification() = default;

    /// Prepares the channel that the reminders go out on.
    virtual void Init() = 0;
    /// To fire `timer` seconds from now, in place of any with the same id.
    virtual void SendNotification(int id, const std::string& title, const std::string& text, int timer) = 0;
    virtual void UpdateScheduledNotification(int id, const std::string& title, const std::string& text, int timer) = 0;
    virtual Notification CreateNotification(int /*id*/, const std::string& /*title*/, const std::string& /*text*/,
                                            int /*timer*/) {
        return {};
    }
    virtual NotificationStatus GetStatus(int id) const = 0;
    virtual void Cancel(int id) = 0;
};

} // namespace qa

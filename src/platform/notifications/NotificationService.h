#pragma once

#include <string>

#include "engine/object/Enum.h"
#include "platform/DateTime.h"

namespace qa {

/// A kind of notification, as the player sees it in the system's settings.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 3; ///< 4 is high: it shows at the top of the screen.
};

/// A notification to be shown when the game is not on screen.
struct Notification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    DateTime FireTime;
};

QA_ENUM(NotificationStatus, Unknown, Scheduled, Delivered);

/// The device's local notifications, which it delivers by itself, whether the game runs or not.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual bool HasPermission() const = 0;
    /// Asks the player; the answer may come later, or never.
    virtual void RequestPermission() = 0;

    /// Replaces the notification with the same id.
    virtual void SendNotification(const Notification& notification, const std::string& channelId, int id) = 0;
    /// Changes a notification that is still to come.
    virtual void UpdateScheduledNotification(int id, const Notification& notification,
                                             const std::string& channelId) = 0;
    virtual NotificationStatus CheckScheduledNotificationStatus(int id) const = 0;
    /// Also removes one that has been delivered.
    virtual void CancelNotification(int id) = 0;
};

} // namespace qa

/*
 * Declares the Android form of the reminder interface, which turns a title, a text and a delay in
 * seconds into a notification and hands it to the injected service.
 */
#pragma once

#include <string>

#include "engine/object/Inject.h"
#include "game/services/notifications/IPushNotification.h"

namespace qa {

class NotificationService;
class WallClock;

/// Reminders on one high-importance channel named after the app, with the game's two icons.
class PushNotificationAndroid : public IPushNotification {
public:
    void Init() override;
    void SendNotification(int id, const std::string& title, const std::string& text, int timer) override;
    void UpdateScheduledNotification(int id, const std::string& title, const std::string& text, int timer) override;
    Notification CreateNotification(int id, const std::string& title, const std::string& text, int timer) override;
    NotificationStatus GetStatus(int id) const override;
    void Cancel(int id) override;

private:
    Inject<NotificationService> _service;
    Inject<WallClock> _clock;
    // Empty until Init fills it with the app's identifier; both SendNotification and
    // UpdateScheduledNotification schedule on this channel.
    std::string _channelId;
};

} // namespace qa

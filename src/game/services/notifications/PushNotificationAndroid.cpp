/*
 * Wraps the platform's notification service for Android reminders. Init registers one channel and
 * keeps its id, and the sending methods pass that id along, so Init has to run before the first
 * reminder is scheduled. Sending and updating both build their content through CreateNotification,
 * while status checks and cancelling need nothing but the reminder's id.
 */
#include "game/services/notifications/PushNotificationAndroid.h"

#include "platform/Device.h"
#include "platform/WallClock.h"

namespace qa {

namespace {

constexpr int HighImportance = 4;

} // namespace

void PushNotificationAndroid::Init() {
    _channelId = std::string(Device::AppIdentifier());
    _service->RegisterChannel({.Id = _channelId,
                               .Name = std::string(Device::ProductName()),
                               .Description = "Generic notifications",
                               .Importance = HighImportance});
}

// The delay becomes an absolute moment on the injected clock: a `timer` of 90 at 12:00:00 gives a
// FireTime of 12:01:30. The id is not part of the content; the callers hand it to the service
// separately.
Notification PushNotificationAndroid::CreateNotification(int /*id*/, const std::string& title, const std::string& text,
                                                         int timer) {
    return {.Title = title,
            .Text = text,
            .SmallIcon = "small_icon",
            .LargeIcon = "large_icon",
            .FireTime = _clock->Now().AddSeconds(timer)};
}

void PushNotificationAndroid::SendNotification(int id, const std::string& title, const std::string& text, int timer) {
    _service->SendNotification(CreateNotification(id, title, text, timer), _channelId, id);
}

void PushNotificationAndroid::UpdateScheduledNotification(int id, const std::string& title, const std::string& text,
                                                          int timer) {
    _service->UpdateScheduledNotification(id, CreateNotification(id, title, text, timer), _channelId);
}

NotificationStatus PushNotificationAndroid::GetStatus(int id) const {
    return _service->CheckScheduledNotificationStatus(id);
}

void PushNotificationAndroid::Cancel(int id) {
    _service->CancelNotification(id);
}

} // namespace qa

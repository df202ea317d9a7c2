/*
 * Simulates a device's notifications with a map of reminders by id, a list of channels and one
 * permission flag. The constructor loads all three from the schedule file, and a change to them
 * writes the whole file again. Nothing is ever posted: whether a reminder was delivered is worked
 * out from the clock when someone asks. A late permission is counted down by `Step`, which the
 * scene's `ServiceSteps` calls.
 */
#include "platform/notifications/TestNotificationService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/object/Log.h"
#include "platform/Files.h"
#include "platform/WallClock.h"

namespace qa {

TestNotificationService::TestNotificationService(Files& files, WallClock& clock)
    : _files(files), _clock(clock), _behaviour(files, "test-notifications") {
    Read();
}

void TestNotificationService::RegisterChannel(const NotificationChannel& channel) {
    // Registering an id again replaces its channel, and moves it to the end of the list.
    std::erase_if(_channels, [&](const NotificationChannel& other) { return other.Id == channel.Id; });
    _channels.push_back(channel);
    Write();
}

void TestNotificationService::RequestPermission() {
    // An answer still on its way from an earlier request is dropped, so that only the behaviour in
    // force now decides.
    _permissionAnswer.Stop();
    switch (Behaviour()) {
        case TestServiceBehaviour::Normal:
            _permission = true;
            Write();
            break;
        case TestServiceBehaviour::Late:
            // Following twice does no harm, so each late request may simply ask again.
            ServiceSteps::InScene().Follow({this, &TestNotificationService::Step});
            _permissionAnswer.Start(StoredBehaviour::LateSeconds);
            break;
        // `Fails` and `Stalls` look the same from here: no answer is raised, and a permission
        // granted earlier stays granted.
        default:
            break;
    }
}

void TestNotificationService::Step() {
    // The countdown returns true once, so the grant is written a single time.
    if (_permissionAnswer.Step()) {
        _permission = true;
        Write();
    }
}

void TestNotificationService::SendNotification(const Notification& notification, const std::string& channelId, int id) {
    if (!_permission) {
        return;
    }
    // A reminder with the same id is overwritten, even one that already counts as delivered.
    _reminders[id] = {id, channelId, notification};
    Write();
}

void TestNotificationService::UpdateScheduledNotification(int id, const Notification& notification,
                                                          const std::string& channelId) {
    // An id that is unknown or already delivered is left alone, so an update can't bring a past
    // reminder back.
    if (CheckScheduledNotificationStatus(id) == NotificationStatus::Scheduled) {
        _reminders[id] = {id, channelId, notification};
        Write();
    }
}

// The status is never stored. A reminder for 12:00:00 is `Scheduled` at 11:59:59 and `Delivered`
// from 12:00:00 on, and becomes `Scheduled` again if the clock is set back.
NotificationStatus TestNotificationService::CheckScheduledNotificationStatus(int id) const {
    const auto found = _reminders.find(id);
    if (found == _reminders.end()) {
        return NotificationStatus::Unknown;
    }
    return found->second.Content.FireTime <= _clock.Now() ? NotificationStatus::Delivered
                                                          : NotificationStatus::Scheduled;
}

void TestNotificationService::CancelNotification(int id) {
    // An unknown id changes nothing, so the file is not rewritten for it.
    if (_reminders.erase(id) > 0) {
        Write();
    }
}

void TestNotificationService::Read() {
    const FileText file = _files.Read(ScheduleFile);
    if (file.status != FileText::Status::Read) {
        return;
    }
    // With exceptions turned off, broken text gives a discarded value, which is not an object and
    // so ends in the warning below.
    const nlohmann::json json = nlohmann::json::parse(file.text, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("{} is not a JSON object: starting with no reminders", ScheduleFile);
        return;
    }
    try {
        _permission = json.value("permission", false);
        // `value` puts in the default for a missing key, but throws for a value that can't be
        // converted; the handler below deals with that.
        for (const nlohmann::json& channel : json.value("channels", nlohmann::json::array())) {
            _channels.push_back({channel.value("id", ""), channel.value("name", ""), channel.value("description", ""),
                                 channel.value("importance", 3)});
        }
        for (const nlohmann::json& reminder : json.value("reminders", nlohmann::json::array())) {
            const std::optional<DateTime> time = DateTime::Parse(reminder.value("fireTime", ""));
            // A reminder whose time can't be read is skipped alone, and the others are kept.
            if (!time) {
                continue;
            }
            const int id = reminder.value("id", 0);
            _reminders[id] = {id,
                              reminder.value("channel", ""),
                              {reminder.value("title", ""), reminder.value("text", ""), reminder.value("smallIcon", ""),
                               reminder.value("largeIcon", ""), *time}};
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("{} holds a value of the wrong kind, so no reminders are kept: {}", ScheduleFile, error.what());
        // The error may come after some entries were taken in, so everything is reset rather than
        // left half loaded.
        _permission = false;
        _channels.clear();
        _reminders.clear();
    }
}

void TestNotificationService::Write() {
    // The ordered kind keeps the keys in the order in which they are added here, which makes the
    // file easier to read.
    nlohmann::ordered_json json;
    json["permission"] = _permission;
    json["channels"] = nlohmann::ordered_json::array();
    for (const NotificationChannel& channel : _channels) {
        json["channels"].push_back({{"id", channel.Id},
                                    {"name", channel.Name},
                                    {"description", channel.Description},
                                    {"importance", channel.Importance}});
    }
    json["reminders"] = nlohmann::ordered_json::array();
    for (const auto& [id, reminder] : _reminders) {
        const Notification& content = reminder.Content;
        json["reminders"].push_back({{"id", id},
                                     {"channel", reminder.ChannelId},
                                     {"title", content.Title},
                                     {"text", content.Text},
                                     {"smallIcon", content.SmallIcon},
                                     {"largeIcon", content.LargeIcon},
                                     {"fireTime", content.FireTime.ToString()}});
    }
    // Text that is not valid UTF-8 would make `dump` throw; this handler writes a replacement
    // character instead.
    _files.Write(ScheduleFile, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace qa

/*
 * Plays a remote-configuration server from local files. Fetch reads the server's switches into
 * _fetched, Activate puts them in force and saves them, and GetBool looks them up ahead of the
 * defaults. CheckAndFixDependencies begins a game: it clears the memory, reloads the saved
 * switches and connects Step, which a late fetch needs for its answer.
 */
#include "platform/analytics/TestRemoteConfig.h"

#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/object/Log.h"
#include "platform/Files.h"
#include "platform/WallClock.h"

namespace qa {

namespace {

/// A switch as the server may write it: true, 1 or "true".
std::optional<bool> SwitchOf(const nlohmann::json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    // A number other than 0 is on, 0.5 included.
    if (value.is_number()) {
        return value.get<double>() != 0;
    }
    if (value.is_string()) {
        const auto text = value.get<std::string>();
        // Other text, such as "TRUE" or "yes", is off, not unreadable.
        return text == "true" || text == "True" || text == "1";
    }
    return std::nullopt;
}

/// Nothing for a file that is there but is not a JSON object.
std::optional<std::map<std::string, bool>> ReadSwitches(Files& files, const char* name) {
    const FileText file = files.Read(name);
    std::map<std::string, bool> switches;
    if (file.status == FileText::Status::Missing) {
        return switches;
    }
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // fails the check below.
    const nlohmann::json json = nlohmann::json::parse(file.text, nullptr, false);
    if (file.status != FileText::Status::Read || !json.is_object()) {
        return std::nullopt;
    }
    for (const auto& [key, value] : json.items()) {
        // A null, array or object value is skipped, so {"a":1,"b":null} yields only a, and b falls
        // back to its default.
        if (const std::optional<bool> on = SwitchOf(value)) {
            switches[key] = *on;
        }
    }
    return switches;
}

} // namespace

TestRemoteConfig::TestRemoteConfig(Files& files, WallClock& clock)
    : _files(files), _clock(clock), _behaviour(files, "test-remote-config"), _log(files, LogFile) {}

void TestRemoteConfig::CheckAndFixDependencies(Delegate<DependencyStatus> done) {
    // A new game: what the service holds in memory starts again, what it activated stays on the device.
    _defaults.clear();
    _fetched.clear();
    _status = LastFetchStatus::None;
    _fetchAnswer.Stop();
    _active = ReadSwitches(_files, ActiveFile).value_or(std::map<std::string, bool>{});
    ServiceSteps::InScene().Follow({this, &TestRemoteConfig::Step});
    done(DependencyStatus::Available);
}

void TestRemoteConfig::SetDefaults(const std::vector<std::pair<std::string, bool>>& defaults, Delegate<> done) {
    // Inserting leaves a key that is already there alone, so the first default given for it holds
    // until the next CheckAndFixDependencies.
    _defaults.insert(defaults.begin(), defaults.end());
    done();
}

void TestRemoteConfig::Fetch(double cacheSeconds, Delegate<bool> done) {
    // Only a success is reused. With cacheSeconds at 3600, a call 600 seconds after it answers at
    // once without reading the file; after a failure the file is read again.
    if (_status == LastFetchStatus::Success && (_clock.Now() - _fetchTime).TotalSeconds() < cacheSeconds) {
        done(true);
        return;
    }
    _fetchDone = std::move(done);
    _status = LastFetchStatus::Pending;
    switch (Behaviour()) {
        case TestServiceBehaviour::Late:
            _fetchAnswer.Start(StoredBehaviour::LateSeconds);
            break;
        // Nothing will answer, so the status stays Pending.
        case TestServiceBehaviour::Stalls:
            break;
        default:
            // Normal and Fails answer here, so done runs before Fetch returns.
            AnswerFetch();
    }
}

void TestRemoteConfig::Step() {
    if (_fetchAnswer.Step()) {
        AnswerFetch();
    }
}

void TestRemoteConfig::AnswerFetch() {
    std::optional<std::map<std::string, bool>> server;
    if (Behaviour() != TestServiceBehaviour::Fails) {
        server = ReadSwitches(_files, ServerFile);
    }
    if (server) {
        _fetched = std::move(*server);
        _status = LastFetchStatus::Success;
        _fetchTime = _clock.Now();
    } else {
        // The switches and the time of the last successful fetch are kept.
        _status = LastFetchStatus::Failure;
    }
    // True even after a failure, which only Status reveals. The delegate is taken out before it is
    // called, so that it may start another Fetch and leave its own delegate there.
    std::exchange(_fetchDone, {})(true);
}

void TestRemoteConfig::Activate(Delegate<> done) {
    // Replaces the whole set: a switch the server no longer names goes back to its default.
    _active = _fetched;
    // Begins as an object, so that an empty set is written as {} and not as null, which
    // ReadSwitches would not accept.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, on] : _active) {
        json[key] = on;
    }
    _files.Write(ActiveFile, json.dump(2));
    done();
}

bool TestRemoteConfig::GetBool(const std::string& key) const {
    // The first map that has the key decides, so an active false wins over a default true.
    for (const std::map<std::string, bool>* values : {&_active, &_defaults}) {
        if (const auto found = values->find(key); found != values->end()) {
            return found->second;
        }
    }
    return false;
}

void TestRemoteConfig::LogEvent(const std::string& name, const AnalyticsParams& params) {
    _log.Append(fmt::format(R"("kind":"event","name":{},"params":{{{}}})", ToJsonText(name), ToJsonMembers(params)));
}

} // namespace qa

#pragma once

#include <map>
#include <string>

#include "platform/analytics/RemoteConfigService.h"
#include "platform/services/JsonLinesLog.h"
#include "platform/services/ServiceSteps.h"
#include "platform/services/TestServiceBehaviour.h"

namespace qa {

class WallClock;

/// The local stand-in for the analytics and remote-configuration service. Its server is the file "remote-config.json"
/// in the data folder, a JSON object of switches (missing: a server that sets none); what it activates is kept in
/// "remote-config-active.json", and its events go to "analytics-remote.jsonl". When it is `Late` a fetch is answered
/// after `LateSeconds`, when it `Stalls` never, and when it `Fails` the fetch ends without values.
class TestRemoteConfig : public Object, public RemoteConfigService {
public:
    static constexpr const char* ServerFile = "remote-config.json";
    static constexpr const char* ActiveFile = "remote-config-active.json";
    static constexpr const char* LogFile = "analytics-remote.jsonl";

    TestRemoteConfig(Files& files, WallClock& clock);

    TestServiceBehaviour Behaviour() const { return _behaviour.Get(); }
    void SetBehaviour(TestServiceBehaviour behaviour) { _behaviour.Set(behaviour); }
    JsonLinesLog& Log() { return _log; }

    void CheckAndFixDependencies(Delegate<DependencyStatus> done) override;
    void SetDefaults(const std::vector<std::pair<std::string, bool>>& defaults, Delegate<> done) override;
    void Fetch(double cacheSeconds, Delegate<bool> done) override;
    LastFetchStatus Status() const override { return _status; }
    DateTime LastFetchTime() const override { return _fetchTime; }
    void Activate(Delegate<> done) override;
    bool GetBool(const std::string& key) const override;
    void LogEvent(const std::string& name, const AnalyticsParams& params) override;

private:
    void Step();
    void AnswerFetch();

    Files& _files;
    WallClock& _clock;
    StoredBehaviour _behaviour;
    JsonLinesLog _log;
    std::map<std::string, bool> _defaults;
    std::map<std::string, bool> _fetched;
    std::map<std::string, bool> _active;
    LastFetchStatus _status = LastFetchStatus::None;
    DateTime _fetchTime;
    StepCountdown _fetchAnswer;
    Delegate<bool> _fetchDone;
};

} // namespace qa

#pragma once

#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "platform/analytics/AttributionService.h"
#include "platform/services/JsonLinesLog.h"
#include "platform/services/ServiceSteps.h"
#include "platform/services/TestServiceBehaviour.h"

namespace qa {

/// The local stand-in for the attribution service: it writes what it is told to "analytics-attribution.jsonl" in the
/// data folder, and no token. When it is `Late` it starts `LateSeconds` after it is asked to, when it `Stalls` never,
/// and when it `Fails` it refuses, dropping what it was told.
class TestAttribution : public Object, public AttributionService {
public:
    static constexpr const char* LogFile = "analytics-attribution.jsonl";

    explicit TestAttribution(Files& files);

    TestServiceBehaviour Behaviour() const { return _behaviour.Get(); }
    void SetBehaviour(TestServiceBehaviour behaviour) { _behaviour.Set(behaviour); }
    JsonLinesLog& Log() { return _log; }

    void Start(const std::string& appToken, AttributionEnvironment environment) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;

private:
    enum class Stage { Idle, Starting, Started, Refused };

    void Step();
    void Started();
    void Put(std::string record);

    StoredBehaviour _behaviour;
    JsonLinesLog _log;
    Stage _stage = Stage::Idle;
    AttributionEnvironment _environment = AttributionEnvironment::Sandbox;
    StepCountdown _startAnswer;
    std::vector<std::string> _held;
};

} // namespace qa

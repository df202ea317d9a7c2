#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/EventAnalyticsService.h"
#include "platform/services/JsonLinesLog.h"
#include "platform/services/TestServiceBehaviour.h"

namespace qa {

/// The local stand-in for the event-analytics service: it writes what it is told to "analytics-events.jsonl" in the
/// data folder. It never touches the network and logs no receipt and no key. When it `Fails` it never starts; when it
/// is `Late` it holds everything back until its buffer is sent; when it `Stalls` it holds it back for good.
class TestEventAnalytics : public EventAnalyticsService {
public:
    static constexpr const char* LogFile = "analytics-events.jsonl";

    explicit TestEventAnalytics(Files& files);

    TestServiceBehaviour Behaviour() const { return _behaviour.Get(); }
    void SetBehaviour(TestServiceBehaviour behaviour) { _behaviour.Set(behaviour); }
    JsonLinesLog& Log() { return _log; }

    void Activate(const ActivationConfig& config) override;
    std::optional<ActivationConfig> Configuration() const override { return _config; }
    void ReportEvent(const std::string& name, const AnalyticsParams& params) override;
    void SendEventsBuffer() override;
    void ReportRevenue(const PurchaseRevenue& revenue) override;
    void ReportAdRevenue(const AdRevenue& revenue) override;
    void ReportUserProfile(const AnalyticsParams& attributes) override;
    void ReportError(const std::string& failure, const std::string& message) override;

private:
    void Put(std::string record);

    StoredBehaviour _behaviour;
    JsonLinesLog _log;
    std::optional<ActivationConfig> _config;
    std::vector<std::string> _held;
};

} // namespace qa

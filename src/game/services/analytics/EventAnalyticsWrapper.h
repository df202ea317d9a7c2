#pragma once

#include <exception>
#include <string>

#include "engine/object/Inject.h"
#include "game/services/analytics/IAnalyticsWrapper.h"
#include "platform/analytics/AnalyticsParams.h"

namespace qa {

class EventAnalyticsService;
struct Product;

/// Turns sixteen game events into the events, revenue and ad revenue of the event-analytics service. The names and
/// keys are the service's vocabulary, used as they stand.
class EventAnalyticsWrapper : public IAnalyticsWrapper {
public:
    /// Takes the service if it has started by now; until then, and without it, events are dropped.
    void Init(const ProjectSettings& settings) override;
    void SendEvent(GameEvents eventType, const Arguments& parameters) override;

    /// The revenue of a purchase, with its receipt for the service to check.
    void ProcessPurchaseRevenue(const Product& purchase);
    void SendError(const std::exception& failure, const std::string& msg);

private:
    /// Reports `name` with `_params`, or with nothing.
    void Report(const std::string& name, bool withParams = true);
    void ReportAndSend(const std::string& name);
    void AddAdParams(const Arguments& parameters, const char* result);
    void AddLevelParams(const Arguments& parameters, int countIndex);
    void SendCurrency(const Arguments& parameters, const std::string& value);
    void SendAdRevenue(const Arguments& parameters);
    void ActivateAgain();
    void ReadRevenue(const Product& purchase);

    Inject<EventAnalyticsService> _platformService;
    EventAnalyticsService* _service = nullptr;
    AnalyticsParams _params;
    static inline bool _isDebug = false;
};

} // namespace qa

#pragma once

#include "engine/object/Inject.h"
#include "game/services/analytics/IAnalyticsWrapper.h"

namespace qa {

class AttributionService;

/// Hands the attribution service the revenue of purchases and of paid ads, and nothing else. The ad wrapper starts the
/// service, as soon as the ads have.
class AttributionWrapper : public IAnalyticsWrapper {
public:
    void Init(const ProjectSettings& /*settings*/) override {}
    void SendEvent(GameEvents eventType, const Arguments& parameters) override;

private:
    void SendPurchase(const Arguments& parameters);
    void SendAdRevenue(const Arguments& parameters);

    Inject<AttributionService> _service;
    Inject<ProjectSettings> _settings;
};

} // namespace qa

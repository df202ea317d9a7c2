#pragma once

#include <optional>
#include <string>

#include "engine/object/Enum.h"

namespace qa {

QA_ENUM(AttributionEnvironment, Sandbox, Production);

/// One event of the attribution service, named by its token.
struct AttributionEvent {
    std::string Token;
    std::optional<double> Revenue;
    std::string Currency;
    std::string ProductId;
    std::string PurchaseToken;
};

/// The revenue of one ad that was shown.
struct AttributionAdRevenue {
    std::string Source;
    double Revenue = 0;
    std::string Currency;
    std::string Network;
    std::string Unit;
    std::string Placement;
};

/// The device's attribution service, which learns where the game's revenue comes from. It keeps what it is told before
/// it has started, and sends that once it has.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Start(const std::string& appToken, AttributionEnvironment environment) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

} // namespace qa

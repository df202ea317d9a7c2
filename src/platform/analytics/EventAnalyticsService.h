#pragma once

#include <optional>
#include <string>

#include "engine/object/Enum.h"
#include "platform/analytics/AnalyticsParams.h"

namespace qa {

/// A store receipt, as the service checks it.
struct RevenueReceipt {
    std::string Data;
    std::string Signature;
    std::string TransactionId;
};

/// The revenue of one purchase.
struct PurchaseRevenue {
    double Price = 0;
    std::string Currency;
    std::string ProductId;
    int Quantity = 1;
    RevenueReceipt Receipt;
};

QA_ENUM(AdRevenueType, Banner, Interstitial, Rewarded, Other);

/// The revenue of one ad that was shown.
struct AdRevenue {
    double Amount = 0;
    std::string Currency;
    AdRevenueType AdType = AdRevenueType::Other;
    std::string AdNetwork;
    std::string AdUnitName;
};

/// How the service is started.
struct ActivationConfig {
    std::string ApiKey;
    /// Whether the first start on a device counts as an update of the app, not as an install.
    bool FirstActivationAsUpdate = true;
};

/// The device's event-analytics service: named events, revenue, a user profile and error reports.
class EventAnalyticsService {
public:
    virtual ~EventAnalyticsService() = default;

    /// Starts it, or starts it again with other settings.
    virtual void Activate(const ActivationConfig& config) = 0;
    /// What it was last started with; nothing while it has not started.
    virtual std::optional<ActivationConfig> Configuration() const = 0;

    virtual void ReportEvent(const std::string& name, const AnalyticsParams& params) = 0;
    /// Sends what it holds back now.
    virtual void SendEventsBuffer() = 0;
    virtual void ReportRevenue(const PurchaseRevenue& revenue) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
    /// Text attributes of the player.
    virtual void ReportUserProfile(const AnalyticsParams& attributes) = 0;
    virtual void ReportError(const std::string& failure, const std::string& message) = 0;
};

} // namespace qa

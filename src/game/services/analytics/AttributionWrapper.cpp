/*
 * Passes money, and nothing else, from the game's events to the attribution service: one tracked
 * event for a purchase, one revenue record for a paid ad. Both senders read the arguments by
 * position, so the order in which the event's sender lists them is part of the contract.
 */
#include "game/services/analytics/AttributionWrapper.h"

#include "game/data/ProjectSettings.h"
#include "game/services/analytics/AnalyticsArguments.h"
#include "platform/ads/AdService.h"
#include "platform/analytics/AttributionService.h"

namespace qa {

void AttributionWrapper::SendEvent(GameEvents eventType, const Arguments& parameters) {
    if (eventType == GameEvents::InAppPurchased) {
        SendPurchase(parameters);
    } else if (eventType == GameEvents::RevenuePaidEvent) {
        SendAdRevenue(parameters);
    }
}

// A price that is absent is sent as 0 instead of holding the purchase back.
void AttributionWrapper::SendPurchase(const Arguments& parameters) {
    // The offer's own SKU, not the store's id of the product.
    _service->TrackEvent({.Token = _settings->AttributionPurchaseToken,
                          .Revenue = NumberOf(parameters, 1).value_or(0),
                          .Currency = TextOf(parameters, 0),
                          .ProductId = LowerTextOf(parameters, 3),
                          .PurchaseToken = TextOf(parameters, 5)});
}

void AttributionWrapper::SendAdRevenue(const Arguments& parameters) {
    const std::optional<AdInfo> ad = parameters.Get<AdInfo>(2);
    // The comparison is negated so that NaN is dropped along with zero and negative revenue; a
    // test for Revenue <= 0 would let NaN through.
    if (!ad || !(ad->Revenue > 0)) {
        return;
    }
    _service->TrackAdRevenue({.Source = _settings->MediationPlatformName,
                              .Revenue = ad->Revenue,
                              .Currency = "USD",
                              .Network = ad->NetworkName,
                              .Unit = ad->AdUnitIdentifier,
                              .Placement = ad->Placement});
}

} // namespace qa

/*
 * Turns each report into a JSON record and hands it to Put, which drops it while there is no
 * configuration and otherwise logs or holds it by the behaviour. Activate sets that configuration,
 * so it has to come before the reports. Held records leave through SendEventsBuffer.
 */
#include "platform/analytics/TestEventAnalytics.h"

#include <utility>

#include <fmt/core.h>

namespace qa {

TestEventAnalytics::TestEventAnalytics(Files& files)
    : _behaviour(files, "test-event-analytics"), _log(files, LogFile) {}

void TestEventAnalytics::Activate(const ActivationConfig& config) {
    // Records still held from an earlier activation are dropped, not logged.
    _held.clear();
    if (Behaviour() == TestServiceBehaviour::Fails) {
        _config.reset();
        return;
    }
    // Set before Put, which would drop the activation's own record without it.
    _config = config;
    Put(fmt::format(R"("kind":"activate","firstActivationAsUpdate":{})", config.FirstActivationAsUpdate));
}

void TestEventAnalytics::ReportEvent(const std::string& name, const AnalyticsParams& params) {
    // In the format a doubled brace stands for one literal brace, so the members "a":1 come out as
    // {"a":1} and no parameters as {}.
    Put(fmt::format(R"("kind":"event","name":{},"params":{{{}}})", ToJsonText(name), ToJsonMembers(params)));
}

void TestEventAnalytics::SendEventsBuffer() {
    // Under Stalls the call does nothing, and the records stay held.
    if (Behaviour() == TestServiceBehaviour::Late) {
        for (const std::string& record : std::exchange(_held, {})) {
            _log.Append(record);
        }
    }
}

void TestEventAnalytics::ReportRevenue(const PurchaseRevenue& revenue) {
    // Only whether there was a receipt: what it says is the player's business.
    const bool receipt = !revenue.Receipt.Data.empty();
    Put(fmt::format(R"("kind":"revenue","price":{},"currency":{},"productId":{},"quantity":{},"receipt":{})",
                    revenue.Price, ToJsonText(revenue.Currency), ToJsonText(revenue.ProductId), revenue.Quantity,
                    receipt));
}

void TestEventAnalytics::ReportAdRevenue(const AdRevenue& revenue) {
    Put(fmt::format(R"("kind":"adRevenue","amount":{},"currency":{},"adType":{},"adNetwork":{},"adUnitName":{})",
                    revenue.Amount, ToJsonText(revenue.Currency), ToJsonText(std::string(EnumName(revenue.AdType))),
                    ToJsonText(revenue.AdNetwork), ToJsonText(revenue.AdUnitName)));
}

void TestEventAnalytics::ReportUserProfile(const AnalyticsParams& attributes) {
    Put(fmt::format(R"("kind":"profile","attributes":{{{}}})", ToJsonMembers(attributes)));
}

void TestEventAnalytics::ReportError(const std::string& failure, const std::string& message) {
    Put(fmt::format(R"("kind":"error","failure":{},"message":{})", ToJsonText(failure), ToJsonText(message)));
}

void TestEventAnalytics::Put(std::string record) {
    if (!_config) {
        return;
    }
    // Fails gets here only when it was chosen after a successful Activate; the service then goes
    // on logging until it is activated again.
    if (Behaviour() == TestServiceBehaviour::Normal || Behaviour() == TestServiceBehaviour::Fails) {
        _log.Append(record);
    } else {
        _held.push_back(std::move(record));
    }
}

} // namespace qa

/*
 * Turns attribution calls into JSON records and passes them to Put, which logs, holds or drops
 * them by the current stage. Start chooses the stage from the token and the behaviour, and Started
 * writes out what was held. Calls made before Start are held too, so their order is kept across
 * the start.
 */
#include "platform/analytics/TestAttribution.h"

#include <utility>

#include <fmt/core.h>

#include "platform/analytics/AnalyticsParams.h"

namespace qa {

TestAttribution::TestAttribution(Files& files) : _behaviour(files, "test-attribution"), _log(files, LogFile) {}

void TestAttribution::Start(const std::string& appToken, AttributionEnvironment environment) {
    _environment = environment;
    // Ends the wait of an earlier late start, which could otherwise call Started after this one
    // was refused.
    _startAnswer.Stop();
    ServiceSteps::InScene().Follow({this, &TestAttribution::Step});
    if (appToken.empty() || Behaviour() == TestServiceBehaviour::Fails) {
        _stage = Stage::Refused;
        _held.clear();
        _log.Append(fmt::format(R"("kind":"start","started":false,"tokenGiven":{})", !appToken.empty()));
        return;
    }
    _stage = Stage::Starting;
    // Stalls matches neither branch, so the stage stays Starting and records go on being held.
    if (Behaviour() == TestServiceBehaviour::Late) {
        _startAnswer.Start(StoredBehaviour::LateSeconds);
    } else if (Behaviour() == TestServiceBehaviour::Normal) {
        Started();
    }
}

void TestAttribution::Step() {
    if (_startAnswer.Step()) {
        Started();
    }
}

void TestAttribution::Started() {
    // The start is logged ahead of the held records, which follow in the order they came.
    _stage = Stage::Started;
    _log.Append(fmt::format(R"("kind":"start","started":true,"environment":"{}")", EnumName(_environment)));
    for (const std::string& record : std::exchange(_held, {})) {
        _log.Append(record);
    }
}

void TestAttribution::TrackEvent(const AttributionEvent& event) {
    std::string record = R"("kind":"event")";
    // Without a revenue the currency is left out as well.
    if (event.Revenue) {
        record += fmt::format(R"(,"revenue":{},"currency":{})", *event.Revenue, ToJsonText(event.Currency));
    }
    record += fmt::format(R"(,"productId":{},"purchaseToken":{},"tokenGiven":{})", ToJsonText(event.ProductId),
                          !event.PurchaseToken.empty(), !event.Token.empty());
    Put(std::move(record));
}

void TestAttribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    Put(fmt::format(
        R"("kind":"adRevenue","source":{},"revenue":{},"currency":{},"network":{},"unit":{},"placement":{})",
        ToJsonText(revenue.Source), revenue.Revenue, ToJsonText(revenue.Currency), ToJsonText(revenue.Network),
        ToJsonText(revenue.Unit), ToJsonText(revenue.Placement)));
}

void TestAttribution::Put(std::string record) {
    switch (_stage) {
        case Stage::Started:
            _log.Append(record);
            break;
        case Stage::Refused:
            break;
        // Idle and Starting: it is not known yet whether the start will succeed, so the record
        // waits for Started or for a refusal.
        default:
            _held.push_back(std::move(record));
    }
}

} // namespace qa

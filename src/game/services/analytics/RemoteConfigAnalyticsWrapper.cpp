/*
 * Brings up the remote switches through a chain of callbacks and, apart from that, logs ads and
 * purchases as events. Init starts the chain: dependencies are checked, defaults set, values
 * fetched and then activated, each step being started by the callback of the one before.
 * GetRemoteConfig gives null until the fetch has ended. SendEvent doesn't wait for the chain and
 * logs through the same service at any stage.
 */
#include "game/services/analytics/RemoteConfigAnalyticsWrapper.h"

#include "engine/object/Log.h"
#include "game/data/ProjectSettings.h"
#include "game/services/analytics/AnalyticsArguments.h"
#include "platform/ads/AdService.h"
#include "platform/analytics/EventAnalyticsService.h"
#include "platform/analytics/RemoteConfigService.h"

namespace qa {

namespace {

constexpr const char* UpgradeFromTask = "IsUpgradeFromTask";
constexpr const char* Banner = "banner";
/// Every start asks the server.
constexpr double NoCache = 0;

/// The events of the ad that brought the count of watched ads to `count`, on the all-time clock's `day`.
std::vector<std::string> MilestonesOf(int count, int day) {
    // Day 0 is the first day. SendRewardFinish also passes 0 when the day can't be read as an int.
    const bool firstDay = day <= 0;
    switch (count) {
        case 5:
            return {"RV_5"};
        case 10:
            // The tenth ad gives "RV10_d0" and "RV_10" on day 0, but only "RV_10" on day 1.
            return firstDay ? std::vector<std::string>{"RV10_d0", "RV_10"} : std::vector<std::string>{"RV_10"};
        case 20:
            return firstDay ? std::vector<std::string>{"RV20_d0", "RV_20"} : std::vector<std::string>{"RV_20"};
        case 40:
            return {"RV_40"};
        case 60:
            return {"RV_60"};
        default:
            // Counts match exactly, so the ninth and eleventh ads give nothing and a milestone
            // isn't repeated as the count grows.
            return {};
    }
}

} // namespace

void RemoteConfigAnalyticsWrapper::Init(const ProjectSettings& /*settings*/) {
    _service->CheckAndFixDependencies({this, &RemoteConfigAnalyticsWrapper::OnDependencies});
}

const RemoteConfigService* RemoteConfigAnalyticsWrapper::GetRemoteConfig() const {
    // Null tells AnalyticsSystem to answer "nothing" instead of a default that may be about to
    // change.
    return _isInitRemoteConfig ? &*_service : nullptr;
}

void RemoteConfigAnalyticsWrapper::OnDependencies(DependencyStatus status) {
    // Any other status ends the chain: no defaults are set, nothing is fetched and GetRemoteConfig
    // stays null.
    if (status != DependencyStatus::Available) {
        return;
    }
    // Set before SetDefaults, because OnDefaultsSet checks it and could be called before
    // SetDefaults returns.
    _app = true;
    // With these defaults both switches read false until fetched values are activated.
    _service->SetDefaults({{UpgradeFromTask, false}, {Banner, false}},
                          {this, &RemoteConfigAnalyticsWrapper::OnDefaultsSet});
}

void RemoteConfigAnalyticsWrapper::OnDefaultsSet() {
    if (!_app) {
        Log::Error("The remote configuration has no service to fetch from");
        return;
    }
    Log::Info("Fetching data...");
    _service->Fetch(NoCache, {this, &RemoteConfigAnalyticsWrapper::OnFetched});
}

void RemoteConfigAnalyticsWrapper::OnFetched(bool completed) {
    if (!completed) {
        Log::Info("{} incomplete: Status '{}'", "FetchAsync", EnumName(_service->Status()));
    }
    // Whatever the answer, the switches now read the values in force: the defaults or the last activated ones.
    _isInitRemoteConfig = true;
    // The status decides here, not `completed`. After a failed fetch there is nothing new to
    // activate, so OnActivated and the user profile are left out, yet the switches can already be
    // read.
    if (_service->Status() == LastFetchStatus::Success) {
        _service->Activate({this, &RemoteConfigAnalyticsWrapper::OnActivated});
    }
}

void RemoteConfigAnalyticsWrapper::OnActivated() {
    // The profile takes text, so the switches are written as "true" and "false".
    const auto text = [this](const char* key) { return std::string(_service->GetBool(key) ? "true" : "false"); };
    // The profile belongs to the other analytics service, which may not have started; without its
    // configuration this step is skipped and the switches work all the same.
    if (_eventAnalytics->Configuration()) {
        _eventAnalytics->ReportUserProfile({{UpgradeFromTask, text(UpgradeFromTask)}, {Banner, text(Banner)}});
    }
    Log::Info("Remote data loaded and ready (last fetch time {}).", _service->LastFetchTime().ToString());
}

void RemoteConfigAnalyticsWrapper::SendEvent(GameEvents eventType, const Arguments& parameters) {
    switch (eventType) {
        case GameEvents::RewardFinish:
            SendRewardFinish(parameters);
            break;
        case GameEvents::FirstInAppPurchased:
            Report("Unique_pu");
            break;
        case GameEvents::InAppPurchased:
            SendPurchase(parameters);
            break;
        case GameEvents::RevenuePaidEvent:
            SendAdRevenue(parameters);
            break;
        default:
            break;
    }
}

void RemoteConfigAnalyticsWrapper::SendRewardFinish(const Arguments& parameters) {
    // Day and count are arguments 3 and 4, so a shorter list gives only "rv_finish". A count that
    // isn't an int becomes 0, which is no milestone.
    if (parameters.Count() >= 5) {
        const int day = parameters.Get<int>(3).value_or(0);
        for (const std::string& milestone : MilestonesOf(parameters.Get<int>(4).value_or(0), day)) {
            Report(milestone);
        }
    }
    Report("rv_finish");
}

// A purchase is logged twice, once as a bare count and once with its amount. A price that is
// absent goes out as 0.
void RemoteConfigAnalyticsWrapper::SendPurchase(const Arguments& parameters) {
    Report("in_app_purchase_custom");
    Report("all_revenue", {{"value", NumberOf(parameters, 1).value_or(0)}, {"currency", TextOf(parameters, 0)}});
}

void RemoteConfigAnalyticsWrapper::SendAdRevenue(const Arguments& parameters) {
    const std::optional<AdInfo> ad = parameters.Get<AdInfo>(2);
    if (!ad) {
        return;
    }
    const AnalyticsParams impression = {{"ad_platform", _settings->MediationPlatformName},
                                        {"ad_source", ad->NetworkName},
                                        {"ad_unit_name", ad->AdUnitIdentifier},
                                        {"ad_format", ad->AdFormat},
                                        {"value", ad->Revenue},
                                        {"currency", "USD"}};
    // The same impression goes out under two names. "all_revenue" then repeats only the amount,
    // under the name that purchases use too, so that one event covers both sources of income.
    Report("ad_impression", impression);
    Report("uac_revenue", impression);
    Report("all_revenue", {{"value", ad->Revenue}, {"currency", "USD"}});
}

void RemoteConfigAnalyticsWrapper::Report(const std::string& name) {
    Report(name, {});
}

// Logs first and prints afterwards, so the debug setting affects only the log, never what is sent.
void RemoteConfigAnalyticsWrapper::Report(const std::string& name, const AnalyticsParams& params) {
    _service->LogEvent(name, params);
    if (_settings->IsShowDebugLogAnalytic) {
        std::string line = "Analytics event " + name;
        for (const AnalyticsParam& param : params) {
            line += "\n  " + param.Key + ": " + ToJsonMembers({param});
        }
        Log::Info("{}", line);
    }
}

} // namespace qa

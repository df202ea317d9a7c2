/*
 * Translates the ad service's callbacks into `RewardEnd` results and revenue events, and requests
 * the next rewarded ad after each one that closes or fails. `Init` has to run before `Start`,
 * because it stores the keys that the later calls use. The rewarded callbacks are attached, and
 * attribution is started, only when the service reports that it is initialised. A failed load is
 * repeated after half a second for as long as loads keep failing.
 */
#include "game/monetization/ads/MediationAdWrapper.h"

#include "engine/object/Log.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/ProjectSettings.h"
#include "platform/ads/AdService.h"
#include "platform/analytics/AttributionService.h"

namespace qa {

namespace {

constexpr float RetrySeconds = 0.5F;

RewardEnd EndOf(const AdInfo& ad, AdResult result) {
    // `Code` and `Network` keep their defaults, 0 and empty; `OnDisplayFailed` fills them in
    // afterwards.
    return {.Result = result, .AdIdentifier = ad.AdUnitIdentifier, .CreativeId = ad.CreativeIdentifier};
}

} // namespace

void MediationAdWrapper::Init(const ProjectSettings& settings) {
    _serviceKey = settings.MediationKey;
    _rewardedKey = settings.MediationAndroidRewardsId;
    _attributionToken = settings.AttributionSDK;
}

void MediationAdWrapper::Start() {
    // Subscribed before the call, so that the report is heard even if it comes during
    // `Initialize`.
    _service->Initialized += {this, &MediationAdWrapper::OnInitialized};
    _service->Initialize(_serviceKey);
}

void MediationAdWrapper::ShowReward() {
    _service->ShowRewardedAd(_rewardedKey);
}

bool MediationAdWrapper::RewardAvailable() const {
    return _service->IsRewardedAdReady(_rewardedKey);
}

void MediationAdWrapper::ShowDebugger() {
    _service->ShowDebugger();
}

void MediationAdWrapper::OnInitialized() {
    Log::Info("<color=orange>The ad service is initialised</color>");
    RewardedAdEvents& rewarded = _service->Rewarded;
    rewarded.Loaded += {this, [] { Log::Info("Rewarded ad loaded"); }};
    rewarded.Displayed += {this, [] { Log::Info("Rewarded ad displayed"); }};
    rewarded.Clicked += {this, [] { Log::Info("Rewarded ad clicked"); }};
    rewarded.RevenuePaid += {this, &MediationAdWrapper::OnRevenuePaid};
    rewarded.LoadFailed += {this, &MediationAdWrapper::OnLoadFailed};
    rewarded.Hidden += {this, &MediationAdWrapper::OnHidden};
    rewarded.DisplayFailed += {this, &MediationAdWrapper::OnDisplayFailed};
    rewarded.RewardReceived += {this, &MediationAdWrapper::OnRewardReceived};
    // Requested only after the handlers are attached, so that the outcome of this first load is
    // not missed.
    LoadRewardedAd();
    _inited = true;
    _attribution->Start(_attributionToken, AttributionEnvironment::Production);
}

void MediationAdWrapper::LoadRewardedAd() {
    _service->LoadRewardedAd(_rewardedKey);
}

void MediationAdWrapper::OnRevenuePaid(const AdInfo& ad) const {
    Log::Info("Rewarded ad revenue paid");
    OnRevenuePaidEvent("Rewarded", ad.AdUnitIdentifier, ad);
    OnRevenuePaidEventAttribution("Rewarded", ad.AdUnitIdentifier, ad);
}

void MediationAdWrapper::OnLoadFailed(const AdError& error) {
    const std::string name(EnumName(error.Code));
    Log::Info("Rewarded ad failed to load with error code: {}", name);
    // Nothing else asks for an ad again, so a move must not drop this.
    InvokeSystem::StartLastingInvoke({this, &MediationAdWrapper::LoadRewardedAd}, RetrySeconds);
    // The first network listed is reported. The list may be empty, and `front` may not be called
    // on an empty one, so the waterfall's name stands in.
    OnRewardLoadFailed(name, error.Networks.empty() ? error.WaterfallName : error.Networks.front());
}

void MediationAdWrapper::OnHidden(const AdInfo& ad) {
    Log::Info("Rewarded ad dismissed");
    // The next ad is requested before the listeners run, so the request is already out whatever
    // they do in response.
    LoadRewardedAd();
    OnRewardEnded(EndOf(ad, AdResult::Canceled));
}

void MediationAdWrapper::OnDisplayFailed(const AdError& error, const AdInfo& ad) {
    Log::Info("Rewarded ad failed to display with error code: {}", EnumName(error.Code));
    RewardEnd end = EndOf(ad, AdResult::ErrorDisplay);
    // Listeners get the error as a number, while the log line above has its name.
    end.Code = static_cast<int>(error.Code);
    end.Network = ad.NetworkName;
    OnRewardEnded(end);
    LoadRewardedAd();
}

// Requests no new ad: the watched one is still to close, and `OnHidden` does it then.
void MediationAdWrapper::OnRewardReceived(const AdInfo& ad) const {
    Log::Info("Rewarded ad received reward");
    OnRewardEnded(EndOf(ad, AdResult::Watched));
}

} // namespace qa

#pragma once

#include <string>

#include "engine/object/Inject.h"
#include "game/monetization/ads/AdWrapper.h"

namespace qa {

class AdService;
class AttributionService;
struct AdError;

/// Turns the callbacks of the device's `AdService` into results, and keeps one rewarded ad requested at all times.
class MediationAdWrapper : public AdWrapper {
public:
    void Init(const ProjectSettings& settings) override;
    void Start() override;
    void ShowReward() override;
    bool RewardAvailable() const override;
    void ShowDebugger() override;

    /// The service has started and the first ad is requested.
    bool Inited() const { return _inited; }

private:
    void OnInitialized();
    void LoadRewardedAd();
    void OnRevenuePaid(const AdInfo& ad) const;
    void OnLoadFailed(const AdError& error);
    void OnHidden(const AdInfo& ad);
    void OnDisplayFailed(const AdError& error, const AdInfo& ad);
    void OnRewardReceived(const AdInfo& ad) const;

    Inject<AdService> _service;
    Inject<AttributionService> _attribution;
    std::string _serviceKey;
    std::string _rewardedKey;
    std::string _attributionToken;
    bool _inited = false;
};

} // namespace qa

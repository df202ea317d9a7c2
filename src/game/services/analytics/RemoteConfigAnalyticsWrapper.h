#pragma once

#include <string>

#include "engine/object/Inject.h"
#include "game/services/analytics/IAnalyticsWrapper.h"
#include "platform/analytics/AnalyticsParams.h"

namespace qa {

class EventAnalyticsService;
class RemoteConfigService;
enum class DependencyStatus : int;

/// Starts the remote switches "IsUpgradeFromTask" and "banner", and turns rewarded-ad milestones, purchases and ad
/// revenue into the events of the second analytics service.
class RemoteConfigAnalyticsWrapper : public IAnalyticsWrapper {
public:
    /// Starts checking, fetching and activating the switches, and returns at once.
    void Init(const ProjectSettings& settings) override;
    void SendEvent(GameEvents eventType, const Arguments& parameters) override;

    /// Once the first fetch has ended, whatever came of it.
    bool IsInitRemoteConfig() const { return _isInitRemoteConfig; }
    /// Null until then.
    const RemoteConfigService* GetRemoteConfig() const;

private:
    void OnDependencies(DependencyStatus status);
    void OnDefaultsSet();
    void OnFetched(bool completed);
    void OnActivated();

    void Report(const std::string& name);
    void Report(const std::string& name, const AnalyticsParams& params);
    void SendRewardFinish(const Arguments& parameters);
    void SendPurchase(const Arguments& parameters);
    void SendAdRevenue(const Arguments& parameters);

    Inject<RemoteConfigService> _service;
    Inject<EventAnalyticsService> _eventAnalytics;
    Inject<ProjectSettings> _settings;
    bool _isInitRemoteConfig = false;
    /// The service has answered that it can run.
    bool _app = false;
};

} // namespace qa

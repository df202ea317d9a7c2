#pragma once

#include <string>

#include "engine/object/Inject.h"
#include "engine/scene/Component.h"

namespace qa {

class AdService;
class AnalyticsSystem;
class AppEventProvider;
class GameFlags;
class LoadingSystem;
class ProjectSettings;
class SafeArea;
enum class GameFlag : int;
struct AdError;
struct AdInfo;

/// The banner at the bottom of the screen, from the first load on, while the remote switch "banner" is on and ads have
/// not been removed. While it shows, the HUD stands above it.
class BannerADSManager : public Component {
public:
    void InitializeBannerAds();
    /// Decides again whether the banner shows.
    void RepaintBanner();
    void OnActivateRemoteBanner(bool active);
    void ShowBannerOnScreen();
    void HideBannerOnScreen();
    /// Its first letter is a Cyrillic capital ES, as the name is known elsewhere.
    void CalculateBannerHeight();

    bool IsBannerActive() const { return _isBannerActive; }
    /// In pixels; 0 until first computed.
    float HeightPx() const { return _heightPx; }

private:
    void Awake() override;
    void OnFlagSet(GameFlag flag);
    void OnBannerAdLoadFailedEvent(const AdError& error);
    void OnBannerAdRevenuePaidEvent(const AdInfo& ad);
    SafeArea& GetSafeArea();

    Inject<AdService> _service;
    Inject<AnalyticsSystem> _analytics;
    Inject<AppEventProvider> _appEventProvider;
    Inject<GameFlags> _flags;
    Inject<LoadingSystem> _loading;
    Inject<ProjectSettings> _settings;

    std::string bannerAdUnitId; // NOLINT(readability-identifier-naming): its established name.
    float _heightPx = 0;
    bool _isBannerActive = false;
    bool _isBannerSDKInitiazed = false;
    Handle<SafeArea> _safeArea;
};

} // namespace qa

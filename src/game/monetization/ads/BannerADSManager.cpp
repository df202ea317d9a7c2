/*
 * Creates the banner once the game has loaded, then shows or hides it by a single decision in
 * `RepaintBanner`: the flag `AllAdsRemoved` must be unset and the remote parameter "banner" true.
 * That decision is taken again when ads are removed and 30 seconds after a failed load. Showing
 * and hiding change the ad service and the `SafeArea` together, so the height reserved in the HUD
 * follows the banner. Revenue reported for the banner goes on as an analytics event.
 */
#include "game/monetization/ads/BannerADSManager.h"

#include <stdexcept>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/ProjectSettings.h"
#include "game/services/analytics/AnalyticsSystem.h"
#include "game/ui/framework/hud/SafeArea.h"
#include "platform/ads/AdService.h"

namespace qa {

QA_COMPONENT(BannerADSManager);

namespace {

constexpr float RetrySeconds = 30;
constexpr Color Opaque{0, 0, 0, 1};

} // namespace

void BannerADSManager::Awake() {
    _loading->OnLoadedGame += {this, &BannerADSManager::InitializeBannerAds};
    // Paying to remove ads must take the banner away at once, not at some later decision.
    _flags->OnFlagSet += {this, &BannerADSManager::OnFlagSet};
}

void BannerADSManager::InitializeBannerAds() {
    // A further load of the game ends here, so the banner is created and its two handlers are
    // added only once.
    if (_isBannerSDKInitiazed) {
        return;
    }
    bannerAdUnitId = _settings->MediationAndroidBannerAd;
    _service->CreateBanner(bannerAdUnitId, Opaque);
    AdEvents& banner = _service->Banner;
    banner.LoadFailed += {this, &BannerADSManager::OnBannerAdLoadFailedEvent};
    banner.RevenuePaid += {this, &BannerADSManager::OnBannerAdRevenuePaidEvent};
    // Must be set before the repaint, because `ShowBannerOnScreen` returns at once while it is
    // false.
    _isBannerSDKInitiazed = true;
    RepaintBanner();
}

void BannerADSManager::RepaintBanner() {
    // A missing remote value counts as false, so the banner stays hidden without one.
    const std::optional<bool> remote = _analytics->getRemoteConfigParam("banner");
    if (!_flags->Has(GameFlag::AllAdsRemoved) && remote.value_or(false)) {
        OnActivateRemoteBanner(true);
    } else {
        HideBannerOnScreen();
    }
}

void BannerADSManager::OnActivateRemoteBanner(bool active) {
    if (!active) {
        HideBannerOnScreen();
        return;
    }
    if (_heightPx == 0) {
        CalculateBannerHeight();
    }
    ShowBannerOnScreen();
}

void BannerADSManager::CalculateBannerHeight() {
    // The service's height times the screen density gives pixels: 50 at a density of 3 becomes
    // 150.
    _heightPx = _service->AdaptiveBannerHeight() * _service->ScreenDensity();
}

void BannerADSManager::ShowBannerOnScreen() {
    if (!_isBannerSDKInitiazed) {
        return;
    }
    if (_heightPx == 0) {
        CalculateBannerHeight();
    }
    SafeArea& safeArea = GetSafeArea();
    safeArea.SetHeightBanner(_heightPx);
    safeArea.ActivateBanner(true);
    _service->ShowBanner();
    _isBannerActive = true;
}

void BannerADSManager::HideBannerOnScreen() {
    _service->HideBanner();
    SafeArea& safeArea = GetSafeArea();
    safeArea.SetHeightBanner(0);
    safeArea.ActivateBanner(false);
    _isBannerActive = false;
}

void BannerADSManager::OnFlagSet(GameFlag flag) {
    // Before initialisation there is nothing to repaint; `InitializeBannerAds` reads the same flag
    // when it makes its first decision.
    if (flag == GameFlag::AllAdsRemoved && _isBannerSDKInitiazed) {
        RepaintBanner();
    }
}

void BannerADSManager::OnBannerAdLoadFailedEvent(const AdError& /*error*/) {
    // Lasting, so that a move to another location does not leave the banner undecided for the rest of the run.
    InvokeSystem::StartLastingInvoke({this, &BannerADSManager::RepaintBanner}, RetrySeconds);
}

void BannerADSManager::OnBannerAdRevenuePaidEvent(const AdInfo& ad) {
    _appEventProvider->TriggerEvent(AppEventType::Analytics, GameEvents::RevenuePaidEvent,
                                    {"Banner", ad.AdUnitIdentifier, Argument::Record(ad)});
}

SafeArea& BannerADSManager::GetSafeArea() {
    if (!_safeArea) {
        // Inactive nodes are searched too, so a switched-off `SafeArea` is still found. The handle
        // is kept, and the search runs again only when it is empty.
        _safeArea = Resolve<Scene>().Root().FindInChildren<SafeArea>(Inactive::Include);
        if (!_safeArea) {
            throw std::runtime_error("The scene has no SafeArea for the banner to keep the HUD above it");
        }
    }
    return *_safeArea;
}

} // namespace qa

/*
 * Counts the time since the last rewarded request or interstitial ended, and passes a request for
 * an interstitial to `AdSystem` only when that time exceeds the current interval and the settings,
 * balance and flags allow it. The interval comes from the balance and switches to a second value
 * when a configured flag is set. Apart from this, `RepaintBanner` works out whether a banner is
 * wanted, and runs again on new configs, on flag changes and around a banner error.
 */
#include "game/monetization/ads/InterstitialSystem.h"

#include "engine/object/Log.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/loading/GameBalanceInitializeComponent.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/ProjectSettings.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/monetization/ads/AdSystem.h"

namespace qa {

namespace {

constexpr float BannerRetrySeconds = 30;

} // namespace

void InterstitialSystem::Init() {
    _adSystem->OnCompleted += {this, &InterstitialSystem::ShowAds};
    _adSystem->OnInterEnded += {this, &InterstitialSystem::InterEnded};
    _adSystem->OnBannerError += {this, &InterstitialSystem::BannerError};
    _flags->OnFlagSet += {this, &InterstitialSystem::SetFlag};
    Resolve<GameBalanceInitializeComponent>().OnChangeConfigs += {this, &InterstitialSystem::RepaintBanner};
    RepaintBanner();
    const BalanceConfig& balance = _balance->DefaultBalance();
    // The flag may already be set at this point, and `SetFlag` hears only of later changes, so the
    // interval is chosen here as well.
    _currentTime = _flags->Has(balance.InterstitialFlagSecondLevel) ? balance.InterstitialSecondTime
                                                                    : balance.InterstitialFirstTime;
}

void InterstitialSystem::Tick(float deltaTime) {
    // Counting stops just past the interval. With an interval of 60 and steps of 0.5 the last
    // value is 60.5, which is enough for the strict comparison in `StartInterstitial`.
    if (_timeToNext <= _currentTime) {
        _timeToNext += deltaTime;
    }
}

void InterstitialSystem::StartInterstitial(AdPlacement placement) {
    if (!_settings->IsInter) {
        return;
    }
    if (!_balance->DefaultBalance().IsShowInter) {
        SetActiveBanner(false);
        return;
    }
    if (_timeToNext <= _currentTime || !_flags->Has(GameFlag::IsInterstitialActive) ||
        _flags->Has(GameFlag::AllAdsRemoved) || !_flags->Has(GameFlag::TutorialFinished) ||
        _flags->Has(GameFlag::InAppWasBought)) {
        return;
    }
    _adSystem->ShowInter(placement);
    Log::Info("Ads ShowInterstitial");
}

// The outcome is ignored: a rewarded ad that failed or was closed early also restarts the
// interval.
void InterstitialSystem::ShowAds(bool /*earned*/) {
    ResetTimer();
}

void InterstitialSystem::InterEnded() {
    ResetTimer();
}

void InterstitialSystem::ResetTimer() {
    _timeToNext = 0;
    Log::Info("Ads ResetTimer Inter");
}

void InterstitialSystem::SetFlag(GameFlag flag) {
    // Repaints for every flag, since the banner depends on three of them.
    RepaintBanner();
    const BalanceConfig& balance = _balance->DefaultBalance();
    if (flag == balance.InterstitialFlagSecondLevel) {
        // The time already counted is kept: at 40 seconds, a change of interval from 60 to 30
        // makes an interstitial due at once.
        _currentTime = balance.InterstitialSecondTime;
    }
}

void InterstitialSystem::BannerError() {
    // Set before the repaint so that it hides the banner; `BannerReload` clears it when the delay
    // is over.
    _isBannerError = true;
    RepaintBanner();
    // A move to another location must not leave the banner off for the rest of the run.
    InvokeSystem::StartLastingInvoke({this, &InterstitialSystem::BannerReload}, BannerRetrySeconds);
}

void InterstitialSystem::BannerReload() {
    _isBannerError = false;
    RepaintBanner();
}

void InterstitialSystem::RepaintBanner() {
    const bool show = !_isBannerError && _balance->DefaultBalance().IsShowBanner && _settings->IsShowBanner &&
                      _flags->Has(GameFlag::TutorialFinished) && !_flags->Has(GameFlag::AllAdsRemoved) &&
                      !_flags->Has(GameFlag::InAppWasBought);
    SetActiveBanner(show);
}

void InterstitialSystem::SetActiveBanner(bool show) {
    show ? _adSystem->ShowBanner() : _adSystem->HideBanner();
}

} // namespace qa

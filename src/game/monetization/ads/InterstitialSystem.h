#pragma once

#include "engine/object/Inject.h"
#include "engine/object/Object.h"
#include "game/data/IAds.h"
#include "game/data/ITickableSystem.h"
#include "game/data/types/AdPlacement.h"

namespace qa {

class AdSystem;
class GameBalanceConfigs;
class GameFlags;
class ProjectSettings;
enum class GameFlag : int;

/// The interval between interstitials and the rules under which one may be asked for, and a second set of banner
/// rules. Both end at `AdSystem`, which shows no interstitial and leaves the banner to `BannerADSManager`.
class InterstitialSystem : public Object, public ITickableSystem, public IInterstitials {
public:
    void Init();
    void Tick(float deltaTime) override;

    /// A point of the game where an interstitial may come: it is asked for once the interval has passed.
    void StartInterstitial(AdPlacement placement) override;

    float TimeToNext() const { return _timeToNext; }
    float CurrentTime() const { return _currentTime; }

private:
    void ShowAds(bool earned);
    void InterEnded();
    void ResetTimer();
    void BannerError();
    void BannerReload();
    void SetFlag(GameFlag flag);
    void RepaintBanner();
    void SetActiveBanner(bool show);

    Inject<AdSystem> _adSystem;
    Inject<GameFlags> _flags;
    Inject<GameBalanceConfigs> _balance;
    Inject<ProjectSettings> _settings;

    float _timeToNext = 0;
    float _currentTime = 0;
    bool _isBannerError = false;
};

} // namespace qa

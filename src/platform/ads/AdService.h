#pragma once

#include <string>
#include <vector>

#include "engine/object/Enum.h"
#include "engine/object/Event.h"
#include "engine/object/Math.h"

namespace qa {

/// What the service knows of one ad. A text that it does not know is empty.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string Placement;
    std::string CreativeIdentifier;
    double Revenue = 0; ///< US dollars.
};

QA_ENUM(AdErrorCode, Unspecified, NoFill, NotReady, DisplayFailed);

struct AdError {
    AdErrorCode Code = AdErrorCode::Unspecified;
    std::string WaterfallName;
    /// Those that answered, in the order in which they were asked.
    std::vector<std::string> Networks;
};

/// Each request for an ad is answered once, by `Loaded` or `LoadFailed`.
struct AdEvents {
    Event<const AdInfo&> Loaded;
    Event<const AdError&> LoadFailed;
    Event<const AdInfo&> Clicked;
    Event<const AdInfo&> RevenuePaid;
};

/// A show ends with `DisplayFailed` or with `Hidden`. `RewardReceived` comes before `Hidden`.
struct RewardedAdEvents : AdEvents {
    Event<const AdInfo&> Displayed;
    Event<const AdError&, const AdInfo&> DisplayFailed;
    Event<const AdInfo&> RewardReceived;
    Event<const AdInfo&> Hidden;
};

/// The device's source of ads. Its events are raised on the main thread.
class AdService {
public:
    virtual ~AdService() = default;

    /// Comes before any other call of a game. `Initialized` follows at once, later or never.
    virtual void Initialize(const std::string& key) = 0;
    virtual void ShowDebugger() = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    /// Uses the loaded ad up.
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    /// Requests the one banner: at the bottom, as wide as the screen, and hidden until it is asked for.
    virtual void CreateBanner(const std::string& adUnitId, Color background) = 0;
    /// Requests it again if it failed to load.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    /// In units that `ScreenDensity` turns into pixels.
    virtual float AdaptiveBannerHeight() const = 0;
    virtual float ScreenDensity() const = 0;

    Event<> Initialized;
    RewardedAdEvents Rewarded;
    AdEvents Banner;
};

} // namespace qa

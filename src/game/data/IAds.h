#pragma once

#include "game/data/types/AdPlacement.h"

namespace qa {

/// Whether an ad covers the game now: taps on the map wait until it has gone.
class IAdShowing {
public:
    virtual ~IAdShowing() = default;
    virtual bool AdIsShowing() const = 0;
};

/// The ads that come between two moments of play, asked for by what the player collects on the map.
class IInterstitials {
public:
    virtual ~IInterstitials() = default;
    /// A point of the game where an interstitial may come: it is asked for once the interval has passed.
    virtual void StartInterstitial(AdPlacement placement) = 0;
};

/// The bank that fills with hard currency as the player watches ads.
class IPiggyBank {
public:
    virtual ~IPiggyBank() = default;
    /// A qualifying ad was watched.
    virtual void AdsComplete() = 0;
};

} // namespace qa

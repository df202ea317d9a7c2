#pragma once

#include "engine/object/Inject.h"
#include "game/core/state/CurrencyPlaces.h"
#include "game/data/types/AdPlacement.h"
#include "game/monetization/ads/PriceOrAd.h"

namespace qa {

class AdSystem;
class GameBalanceConfigs;
class GameFlags;
class GameProgress;
class HardSystem;
class ProgressReduceButton;

/// A window's two ways to shorten a running timer: what they show, and what they do.
class TimerSpeedUp {
public:
    void Redraw(ProgressReduceButton& buttons, const GameProgress& timer, AdPlacement placement) const;
    /// Only the time and the price.
    void UpdateProgress(ProgressReduceButton& buttons, const GameProgress& timer) const;

    /// The job ends now: the timer runs out, and completes.
    static void RunOut(GameProgress& timer);
    /// Completes the timer and charges for it. False when the player has too little hard currency.
    bool FinishForHard(GameProgress& timer, SpendCurrencyPlace place, SpendCurrencyItem item) const;
    /// Asks for the ad that shortens a timer; `completed` hears how it went.
    void WatchAd(AdPlacement placement, SpendCurrencyPlace place, const Delegate<bool>& completed) const;
    /// What an earned ad does to the timer, if there is one; true when it did. With `mayBeFree` a player without ads
    /// has had the timer's one free speed-up with it.
    bool ReduceForAd(bool earned, GameProgress* timer, bool mayBeFree = false) const;

private:
    Inject<AdSystem> _ads;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameFlags> _flags;
    Inject<HardSystem> _hard;
    PriceOrAd _offer;
};

} // namespace qa

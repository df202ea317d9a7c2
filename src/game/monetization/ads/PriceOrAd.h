#pragma once

#include "engine/object/Delegate.h"
#include "engine/object/Inject.h"
#include "game/core/state/CurrencyPlaces.h"
#include "game/data/types/AdPlacement.h"
#include "game/monetization/ads/TicketUse.h"

namespace qa {

class AdSystem;
class AppEventProvider;
class GameSystem;
class HardSystem;
class UIFactory;

/// Which of the game's two calls charges a price in gems.
enum class GemCharge {
    /// `HardSystem::SpendHard`.
    SpendHard,
    /// `GameSystem::SpendCurrency` with hard currency.
    SpendCurrency,
};

/// A price in gems, and where its spending counts.
struct GemPrice {
    float Amount = 0;
    SpendCurrencyPlace Place = SpendCurrencyPlace::None;
    SpendCurrencyItem Item = SpendCurrencyItem::None;
    GemCharge Charge = GemCharge::SpendHard;
    /// Charged before what it buys is done; by default after, so that whatever hears of the spending finds it done.
    bool ChargedFirst = false;
};

/// How a window or a system lets the player have something for gems or for a rewarded ad. What the thing is, and what
/// a shortage of gems leads to, is the caller's; the checks, the charge and the ad are here.
class PriceOrAd {
public:
    bool IsAffordable(float gems) const;

    /// With enough gems does `bought`, charges `price` and then does `paid` (a sound, a close), all kept in one save,
    /// and returns true. Otherwise charges nothing, calls `shortage` and returns false.
    bool Pay(const GemPrice& price, const Delegate<>& bought, const Delegate<>& shortage = {},
             const Delegate<>& paid = {}) const;

    /// Asks for a rewarded ad of `placement`; `place` is where a ticket counts as spent. `earned` runs once when the
    /// reward is earned, never when the ad fails or is closed early; then `completed` hears how it went, once. Neither
    /// runs once its object is gone; the ad service grants the rewards that are its own all the same.
    /// `ticket` says when a ticket taken in place of the ad is spent (see `AdSystem::SpendHeldTicket`).
    void Watch(AdPlacement placement, SpendCurrencyPlace place, const Delegate<>& earned,
               const Delegate<bool>& completed = {}, TicketUse ticket = TicketUse::Now) const;

    /// The shortage that most windows show: a message, and the task event that asks for gems.
    void SayNotEnough() const;

private:
    Inject<AdSystem> _ads;
    Inject<AppEventProvider> _events;
    Inject<GameSystem> _game;
    Inject<HardSystem> _hard;
    Inject<UIFactory> _uiFactory;
};

} // namespace qa

#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/core/state/CurrencyPlaces.h"
#include "game/data/IAds.h"
#include "game/data/types/AdPlacement.h"
#include "game/monetization/ads/MediationAdWrapper.h"
#include "game/monetization/ads/TicketUse.h"

namespace qa {

class AppEventProvider;
class Arguments;
class BoostSystem;
class CalculationComponent;
class GameBalanceConfigs;
class GameFlags;
class GameParamFactory;
class GameSystem;
class IReward;
class TimelineSystem;
class UIFactory;
enum class GameEvents : int;

/// Where every window asks for a rewarded ad. A ticket, the tutorial or removed ads give the reward without one.
class AdSystem : public Object, public IAdShowing {
public:
    AdSystem();

    /// Starts the ad service and returns at once.
    void Start() { _currentWrapper.Start(); }
    const MediationAdWrapper& MediationWrapper() const { return _currentWrapper; }

    /// `completed` hears once whether the reward was earned, maybe before this returns, and grants it unless
    /// `ClaimReward` does. A request made while an ad shows is ignored. `place` is where a ticket counts as spent.
    void ShowReward(AdPlacement placement, SpendCurrencyPlace place, Delegate<bool> completed = {},
                    TicketUse ticket = TicketUse::Now);
    /// The tickets to be had, those held for a reward still to be paid left out.
    int GetTickets() const;
    /// Spends the ticket that the last request of `placement` held instead of an ad, if it did; call it in the save of
    /// its reward.
    void SpendHeldTicket(AdPlacement placement);

    bool AdIsShowing() const override { return _adIsShowing; }
    void ResetShowingFlag() { _adIsShowing = false; }
    void ShowDebugger() { _currentWrapper.ShowDebugger(); }

    // Interstitials are switched off and the banner is driven elsewhere: these do nothing, and their events are silent.
    void ShowInter(AdPlacement /*placement*/) {}
    void ShowBanner() {}
    void HideBanner() {}
    Event<> OnInterEnded;
    Event<> OnBannerError;

    /// The video boost's ladder: a boost ad counts a mark once the manager's tutorial is over, while the ladder has one
    /// free of the `marks` it holds.
    void CountBoostAd(int marks);
    /// Whether the ladder holds all of its `marks`.
    bool IsBoostLadderFull(int marks) const;
    /// Grants what the full ladder of `marks` gave, each at the store, and starts the ladder again: saved together, so
    /// the same ladder never pays twice. False, with nothing granted, while the ladder is short.
    bool PayBoostLadder(int marks, std::span<const IReward* const> box);

    /// For standing listeners: the outcome of every request, and false again when an ad closes or fails to load.
    Event<bool> OnCompleted;

private:
    /// Counts a request against the placement's limit. False when that is used up.
    bool TakeFromLimit(AdPlacement placement);
    void PayWithTicket(AdPlacement placement, SpendCurrencyPlace place);
    void GrantWithoutAd();
    void ShowAd();
    /// Grants the rewards that belong to no window.
    void ClaimReward();
    void Complete(bool earned);

    void OnRewardEnded(const RewardEnd& end);
    void OnRewardWatched(const RewardEnd& end);
    void OnRewardLoadFailed(const std::string& errorCode, const std::string& network);
    void RevenuePaidEvent(const std::string& typeAd, const std::string& adUnitId, const AdInfo& adInfo);
    void Report(GameEvents event, const Arguments& arguments) const;

    Inject<AppEventProvider> _eventProvider;
    Inject<BoostSystem> _boosts;
    Inject<CalculationComponent> _calculation;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameFlags> _flags;
    Inject<GameParamFactory> _params;
    Inject<GameSystem> _game;
    Inject<TimelineSystem> _timeline;
    Inject<UIFactory> _uiFactory;

    MediationAdWrapper _currentWrapper;
    AdPlacement _currentPlacement = AdPlacement::None;
    Delegate<bool> _requester;
    /// The tickets that requests took in place of an ad and that are not spent yet, by placement, with where each
    /// counts: a request of another placement meanwhile leaves them be.
    std::map<AdPlacement, SpendCurrencyPlace> _heldTickets;
    bool _adIsShowing = false;
};

} // namespace qa

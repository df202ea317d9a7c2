/*
 * Answers requests for rewarded ads, with or without an ad. ShowReward remembers the requester and
 * the placement, takes one from the placement's limit, and then grants at once for a ticket,
 * removed ads or the tutorial, or else shows an ad whose outcome comes back through the wrapper's
 * events. On success ClaimReward runs before Complete tells the requester. One requester and one
 * placement are kept at a time, so a request is refused while an ad shows. A ticket can also be
 * held at the grant and spent later through SpendHeldTicket.
 */
#include "game/monetization/ads/AdSystem.h"

#include <algorithm>
#include <utility>

#include "engine/object/Log.h"
#include "engine/object/Numbers.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/events/TimelineSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/ProjectSettings.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/monetization/offers/OffersFactory.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "platform/ads/AdService.h"

namespace qa {

namespace {

constexpr double SecondsPerDay = 86400;

} // namespace

AdSystem::AdSystem() {
    _currentWrapper.Init(Resolve<ProjectSettings>());
    _currentWrapper.OnRewardEnded += {this, &AdSystem::OnRewardEnded};
    _currentWrapper.OnRewardLoadFailed += {this, &AdSystem::OnRewardLoadFailed};
    _currentWrapper.OnRevenuePaidEvent += {this, &AdSystem::RevenuePaidEvent};
}

int AdSystem::GetTickets() const {
    // A ticket held for a reward still to be paid is no longer to be had.
    const int held = static_cast<int>(_heldTickets.size());
    // With 3 tickets and 1 held, 2 are left to use. The lower bound keeps the count from going
    // negative if the balance falls below the number held.
    return std::max(ToInt(_params->GetParamValue<GameSystem>(GameParamType::AdTickets)) - held, 0);
}

void AdSystem::ShowReward(AdPlacement placement, SpendCurrencyPlace place, Delegate<bool> completed, TicketUse ticket) {
    // Taking a second request now would overwrite the requester and placement that the running ad
    // still has to answer. It is dropped without calling its delegate.
    if (_adIsShowing) {
        return;
    }
    // A new request for a placement gives up the ticket still held for it, unspent, so GetTickets
    // counts that ticket again below.
    _heldTickets.erase(placement);
    // Stored before the limit is checked, because the refusal below also answers through Complete.
    _requester = std::move(completed);
    if (!TakeFromLimit(placement)) {
        Complete(false);
        _uiFactory->SpawnMessage(PrettyPrint::ToLocalized("AD_LIMITED"));
        return;
    }
    // Must be set before any grant: ClaimReward chooses the reward by it.
    _currentPlacement = placement;

    const bool inTutorial = _flags->Has(GameFlag::TutorialRunning);
    if (GetTickets() > 0) {
        // A ticket is spent only in the save that holds its reward.
        const SaveBatch batch(Resolve<SaveSystem>());
        // In the tutorial a ticket lets the reward through but is neither held nor spent.
        if (!inTutorial && ticket == TicketUse::Held) {
            _heldTickets[placement] = place;
        } else if (!inTutorial) {
            PayWithTicket(placement, place);
        }
        GrantWithoutAd();
        return;
    }

    Log::Info("1. ShowReward");
    if (_flags->Has(GameFlag::AllAdsRemoved)) {
        GrantWithoutAd();
        Report(GameEvents::RewardGetWithoutAd, {placement});
    } else if (inTutorial) {
        GrantWithoutAd();
    } else {
        ShowAd();
    }
}

bool AdSystem::TakeFromLimit(AdPlacement placement) {
    // Taken by reference, so the decrement below changes the stored limit and not a copy. A
    // placement without an entry has no limit; one with a count of 2 passes twice and is refused
    // the third time.
    std::vector<AvailableAdParam>& limits = _params->AdParams();
    const auto limit = std::ranges::find(limits, placement, &AvailableAdParam::Placement);
    if (limit == limits.end() || limit->Count == AvailableAdParam::Unlimited) {
        return true;
    }
    if (limit->Count <= 0) {
        return false;
    }
    --limit->Count;
    return true;
}

void AdSystem::SpendHeldTicket(AdPlacement placement) {
    if (const auto held = _heldTickets.find(placement); held != _heldTickets.end()) {
        // The place is copied before the erase, which ends the iterator. The erase comes before
        // the payment, so a ticket is not subtracted both as held and as spent if GetTickets is
        // read meanwhile. With no ticket held, nothing is charged.
        const SpendCurrencyPlace place = held->second;
        _heldTickets.erase(held);
        PayWithTicket(placement, place);
    }
}

void AdSystem::PayWithTicket(AdPlacement placement, SpendCurrencyPlace place) {
    _game->SpendCurrency(GameParamType::AdTickets, 1, place, SpendCurrencyItem::None);
    // Read after the spending, so the report carries the balance that remains.
    const float left = _params->GetParamValue<GameSystem>(GameParamType::AdTickets);
    Report(GameEvents::CurrencySpend, {"tickets", "adtickets", placement, "adoffer", 1, left});
}

void AdSystem::GrantWithoutAd() {
    // The reward and what its window does on it are saved together.
    const SaveBatch batch(Resolve<SaveSystem>());
    ClaimReward();
    Complete(true);
}

void AdSystem::ShowAd() {
    if (!_currentWrapper.RewardAvailable()) {
        _uiFactory->SpawnMessage(PrettyPrint::ToLocalized("NO_AD"));
        Complete(false);
        return;
    }
    Log::Info("2. Start watch ________ {}", _adIsShowing);
    // Set before the wrapper is called: if the ad ended within that call, setting it afterwards
    // would leave the flag on and block later requests.
    _adIsShowing = true;
    _currentWrapper.ShowReward();
    Report(GameEvents::RewardStart, {_currentPlacement});
}

void AdSystem::ClaimReward() {
    switch (_currentPlacement) {
        case AdPlacement::VideoBoost:
        case AdPlacement::ItemsUpgradeDiscount:
            _boosts->RunAdBoost(_currentPlacement);
            break;
        case AdPlacement::FirstHard:
            _game->AddCurrency(GameParamType::Hard, static_cast<float>(_balance->DefaultBalance().FirstHardValue),
                               GetCurrencyPlace::AdOffer);
            Resolve<OffersFactory>().RemoveHardMainOffer();
            break;
        case AdPlacement::ReturnToWindow:
            _game->AddCurrency(GameParamType::Soft, _calculation->OfflineValue(), GetCurrencyPlace::AdOffer);
            break;
        case AdPlacement::FastCash:
            _game->AddCurrency(GameParamType::Soft, _calculation->CashValue(), GetCurrencyPlace::AdOffer);
            break;
        case AdPlacement::CharacterEventTokens:
        case AdPlacement::ReaperEvent:
        case AdPlacement::CharacterEventHard:
        case AdPlacement::GravesCleaner:
            Resolve<LevelEventsFactory>().RunAdEvent(_currentPlacement);
            break;
        // Other placements, such as the wheel of fortune, get nothing here; their requester acts
        // on the success passed to it by Complete.
        default:
            break;
    }
}

void AdSystem::Complete(bool earned) {
    // The member is emptied before anyone is called, so a listener or requester that starts a new
    // request from its callback does not have its own delegate wiped or confused with this one.
    const Delegate<bool> requester = std::exchange(_requester, {});
    OnCompleted(earned);
    requester(earned);
}

void AdSystem::OnRewardEnded(const RewardEnd& end) {
    // Cleared first, so the requester may ask for another ad from within its callback.
    _adIsShowing = false;
    const bool earned = end.Result == AdResult::Watched || end.Result == AdResult::Clicked;
    // The reward and what its window does on it are saved together.
    const SaveBatch batch(Resolve<SaveSystem>());
    if (earned) {
        OnRewardWatched(end);
    } else if (end.Result == AdResult::ErrorDisplay) {
        Report(GameEvents::RewardErrorDisplay, {_currentPlacement, end.Code, end.Network});
    }
    Complete(earned);
}

void AdSystem::OnRewardWatched(const RewardEnd& end) {
    ClaimReward();
    GameParam& watched = *_params->GetParam<GameSystem>(GameParamType::WatchedAdCounter);
    // The counter grows before it is read, so the report includes this ad.
    watched.Change(1);
    const int counter = ToInt(watched.Value());
    // Whole days of the timeline's time: 200,000 seconds give day 2.
    const int days = ToInt(_timeline->AllTime() / SecondsPerDay);
    Log::Info("Ads ShowReward day:{} adCounter:{}", days, counter);
    Report(GameEvents::RewardFinish, {_currentPlacement, end.AdIdentifier, end.CreativeId, days, counter});
}

void AdSystem::OnRewardLoadFailed(const std::string& errorCode, const std::string& network) {
    Complete(false);
    Report(GameEvents::RewardErrorLoaded, {_currentPlacement, errorCode, network});
}

void AdSystem::RevenuePaidEvent(const std::string& typeAd, const std::string& adUnitId, const AdInfo& adInfo) {
    Report(GameEvents::RevenuePaidEvent, {typeAd, adUnitId, Argument::Record(adInfo)});
}

void AdSystem::Report(GameEvents event, const Arguments& arguments) const {
    _eventProvider->TriggerEvent(AppEventType::Analytics, event, arguments);
}

void AdSystem::CountBoostAd(int marks) {
    GameParam& counter = *_params->GetParam<GameSystem>(GameParamType::VideoBoostCounter);
    // The counter stops at the number of marks: with 5 marks it goes from 4 to 5 and then stays
    // until PayBoostLadder resets it. Ads before the manager tutorial is finished do not count.
    if (ToInt(counter.Value()) < marks && _flags->Has(GameFlag::ManagerTutorialFinished)) {
        counter.Change(1);
    }
}

bool AdSystem::IsBoostLadderFull(int marks) const {
    return ToInt(_params->GetParam<GameSystem>(GameParamType::VideoBoostCounter)->Value()) >= marks;
}

bool AdSystem::PayBoostLadder(int marks, std::span<const IReward* const> box) {
    if (!IsBoostLadderFull(marks)) {
        return false;
    }
    // The rewards and the reset of the counter belong in one save: with the rewards saved alone, a
    // game that ended between them could be paid the same box again.
    const SaveBatch batch(Resolve<SaveSystem>());
    for (const IReward* entry : box) {
        _game->ClaimReward(entry->TypeReward(), entry->AmountReward(), GetCurrencyPlace::Store, entry->IdReward(),
                           true);
    }
    _params->GetParam<GameSystem>(GameParamType::VideoBoostCounter)->SetValue(0, false);
    return true;
}

} // namespace qa

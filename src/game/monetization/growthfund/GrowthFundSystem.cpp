/*
 * Sells a fund once and then pays gems as the corpse count passes thresholds. Init finds the offer
 * row, adds up the gems and creates the three counters; until it succeeds, IsReady is false and
 * buying and collecting do nothing. ClickOpen passes the purchase to the in-app store with Open as
 * its callback, and Open sets the flag that ClickCollect requires. One counter holds the highest
 * milestone paid and another the highest reported to analytics, so each carries on from where it
 * stopped.
 */
#include "game/monetization/growthfund/GrowthFundSystem.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/object/Numbers.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/purchases/InAppSystem.h"
#include "game/save/SaveSystem.h"
#include "game/services/analytics/AnalyticsSystem.h"
#include "game/ui/framework/feedback/UIFactory.h"

namespace qa {

void GrowthFundSystem::Init() {
    const BalanceConfig& balance = _balance->DefaultBalance();
    const auto offer = std::ranges::find(balance.Offers, OfferId, &OfferConfig::Id);
    // Leaving here keeps _offerConfig null and the counters unset, which is why the getters test
    // their handles and return 0.
    if (offer == balance.Offers.end() || balance.GrowthFundConfigs.empty()) {
        Log::Error("{}", MissingOfferText);
        return;
    }
    _offerConfig = &*offer;
    // The last row must carry the highest Id: collecting that Id is what ends the fund.
    _lastId = balance.GrowthFundConfigs.back().Id;
    _countAll = 0;
    for (const GrowthFundConfig& milestone : balance.GrowthFundConfigs) {
        _countAll += milestone.CountHard;
    }
    _growthFundCompleteParam = &_params->CreateParam(*_game, GameParamType::GrowthFundComplete, 0, true);
    _growthFundParam = &_params->CreateParam(*_game, GameParamType::GrowthFund, 0, true);
    GameParam& corpses = _params->CreateParam(*_game, GameParamType::Corpses, 0, true);
    corpses.UpdatedEvent += {this, &GrowthFundSystem::SendEvent};
    _corpsesParam = &corpses;
    Resolve<InAppSystem>().OnUnrequestedPurchase += {this, &GrowthFundSystem::OnUnrequestedPurchase};
}

bool GrowthFundSystem::IsAvailableHere() const {
    return IsReady() && _save->GetCurrentLocation().Type == LevelType::Main;
}

const GrowthFundConfig* GrowthFundSystem::Milestone(int id) const {
    const std::vector<GrowthFundConfig>& milestones = _balance->DefaultBalance().GrowthFundConfigs;
    const auto found = std::ranges::find(milestones, id, &GrowthFundConfig::Id);
    return found != milestones.end() ? &*found : nullptr;
}

// Runs on each change of the corpse count. Milestones passed before the purchase are reported by
// the first change after it.
void GrowthFundSystem::SendEvent() {
    if (!IsAvailableHere() || !_flags->Has(GameFlag::GrowthFundOpen) ||
        _flags->Has(GameFlag::GrowthFundAllRewardCollected)) {
        return;
    }
    // With 1 reported, thresholds 10, 50, 100 and 500 and 120 corpses, this sends 2 and 3 and
    // leaves the counter at 3.
    const int reported = ToInt(_growthFundCompleteParam->Value());
    for (const GrowthFundConfig& milestone : _balance->DefaultBalance().GrowthFundConfigs) {
        if (milestone.Id > reported && static_cast<float>(milestone.Corpses) <= GetCorpses()) {
            _analytics->SendEvent(GameEvents::GrowthFund, {"complete", milestone.Id});
            _growthFundCompleteParam->SetValue(static_cast<float>(milestone.Id));
        }
    }
}

void GrowthFundSystem::ClickOpen() {
    if (!IsAvailableHere() || IsOpen()) {
        return;
    }
    Resolve<InAppSystem>().Purchase(*_offerConfig, InAppPlacement::GrowthFund, {this, &GrowthFundSystem::Open});
}

void GrowthFundSystem::OnUnrequestedPurchase(const OfferConfig& offer) {
    // Bought in a run that ended before the store delivered it.
    if (offer.Id == OfferId) {
        Open(true);
    }
}

void GrowthFundSystem::Open(bool success) {
    if (success && IsReady()) {
        _flags->Set(GameFlag::GrowthFundOpen);
        OnNeedRepaintWindow();
    }
}

// Accepts only ids above the collected one and up to the highest reached. With 2 collected and 4
// reached, id 4 pays 3 and 4, while 2 and 5 are refused.
void GrowthFundSystem::ClickCollect(int id) {
    if (!IsAvailableHere() || !IsOpen() || id <= GetCountCollected() || id > GetCountCanCollected()) {
        return;
    }
    for (int i = GetCountCollected() + 1; i <= id; ++i) {
        if (const GrowthFundConfig* milestone = Milestone(i)) {
            _analytics->SendEvent(GameEvents::GrowthFund, {"finish", milestone->Id});
            _game->ClaimReward(GameParamType::Hard, milestone->CountHard, GetCurrencyPlace::GrowthFund);
            _uiFactory->SpawnResourceBubble(GameParamType::Hard, static_cast<float>(milestone->CountHard));
        }
    }
    // Stored before the repaint, because the window reads the collected count back to choose what
    // to show.
    _growthFundParam->SetValue(static_cast<float>(id));
    if (id == _lastId) {
        _flags->Set(GameFlag::GrowthFundAllRewardCollected);
    }
    OnNeedRepaintWindow();
}

bool GrowthFundSystem::IsOpen() const {
    return _flags->Has(GameFlag::GrowthFundOpen);
}

int GrowthFundSystem::GetCountCollected() const {
    return _growthFundParam ? ToInt(_growthFundParam->Value()) : 0;
}

// Takes the last matching row, so the rows must rise in both Id and Corpses for this to be the
// highest.
int GrowthFundSystem::GetCountCanCollected() const {
    int last = 0;
    for (const GrowthFundConfig& milestone : _balance->DefaultBalance().GrowthFundConfigs) {
        if (GetCountCollected() < milestone.Id && static_cast<float>(milestone.Corpses) <= GetCorpses()) {
            last = milestone.Id;
        }
    }
    return last;
}

float GrowthFundSystem::GetCorpses() const {
    return _corpsesParam ? _corpsesParam->Value() : 0;
}

} // namespace qa

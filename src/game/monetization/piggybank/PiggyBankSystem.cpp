/*
 * Keeps the bank's content in a saved GameParam and its lifetime in a looped, saved GameProgress,
 * and passes their updates on as the two events that the button and the window listen to. Ads
 * raise the content up to the maximum, and a full bank can then be bought through InAppSystem. A
 * purchase comes back to CollectReward, either as the callback of StartBuy or through
 * OnUnrequestedPurchase, and ends in ResetBank, as does the timer when it completes.
 */
#include "game/monetization/piggybank/PiggyBankSystem.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/object/Numbers.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/piggybank/PiggyBankWindow.h"
#include "game/monetization/purchases/InAppSystem.h"
#include "game/services/analytics/AnalyticsSystem.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

void PiggyBankSystem::Init() {
    const BalanceConfig& balance = _balance->DefaultBalance();
    _config = balance.PiggyBankConfig.empty() ? nullptr : &balance.PiggyBankConfig.front();
    const auto offer = std::ranges::find(balance.Offers, OfferId, &OfferConfig::Id);
    // Set only when both rows exist, so a ready bank has its config too. Both pointers lead into
    // the balance's own rows, which must stay in place.
    _offerConfig = offer != balance.Offers.end() && _config != nullptr ? &*offer : nullptr;
    if (_offerConfig == nullptr) {
        Log::Error("Не найден конфиг для копилки, должен быть офер с id 999");
        return;
    }
    GameParam& content = _params->CreateParam(*_game, GameParamType::PiggyBank, 0, true);
    content.UpdatedEvent += {this, &PiggyBankSystem::RaiseChangeCountHard};
    _gameParam = &content;
    GameProgress& timer = _progresses->CreateProgress(*_game, GameParamType::PiggyBank, _config->TimeBank,
                                                      {.looped = true, .saved = true});
    timer.CompletedEvent += {this, &PiggyBankSystem::ResetBank};
    timer.UpdatedEvent += {this, &PiggyBankSystem::RaiseChangeProgress};
    _progress = &timer;
    Resolve<InAppSystem>().OnUnrequestedPurchase += {this, &PiggyBankSystem::OnUnrequestedPurchase};
}

bool PiggyBankSystem::IsGood(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::FastCash:
        case AdPlacement::CharacterEventTokens:
        case AdPlacement::ReaperEvent:
        case AdPlacement::CharacterEventHard:
        case AdPlacement::GravesCleaner:
            return true;
        default:
            return false;
    }
}

void PiggyBankSystem::AdsComplete() {
    if (!IsReady() || _isDuplicateAds) {
        return;
    }
    _isDuplicateAds = true;
    // Not a call of the level, so that a move to another location cannot drop it and leave the bank shut.
    InvokeSystem::StartLastingInvoke({this, &PiggyBankSystem::ClearDuplicate}, DuplicateSeconds);

    const int count = CountHard();
    const int max = MaxHard();
    if (count == 0) {
        Send("start");
    }
    // With 5 gems an ad and room for 50, an ad at 45 sends "full" and no step, one at 50 sends
    // nothing, and one at 0 sends "start" and then "step_5".
    if (count < max && count + CountHardFromAds() >= max) {
        Send("full");
    }
    const int filled = count + CountHardFromAds();
    if (filled >= max) {
        // Capped exactly at the maximum, because ClickBuy and the window's button test for
        // equality with it.
        _gameParam->SetValue(static_cast<float>(max));
        return;
    }
    _gameParam->SetValue(static_cast<float>(filled));
    Send(fmt::format("step_{}", filled));
}

void PiggyBankSystem::ClickBuy() {
    if (IsReady() && CountHard() == MaxHard()) {
        StartBuy();
    }
}

void PiggyBankSystem::StartBuy() {
    Resolve<InAppSystem>().Purchase(*_offerConfig, InAppPlacement::PiggyBank, {this, &PiggyBankSystem::CollectReward});
}

void PiggyBankSystem::OnUnrequestedPurchase(const OfferConfig& offer) {
    // Bought in a run that ended before the store delivered it.
    if (offer.Id == OfferId) {
        CollectReward(true);
    }
}

// Pays MaxHard whatever the bank holds now, so a timer that empties it while the store is
// answering costs the buyer nothing. InAppSystem calls this before it saves, so the gems and the
// emptied bank go into that same save.
void PiggyBankSystem::CollectReward(bool success) {
    if (!success || !IsReady()) {
        return;
    }
    Send("purchase_step_full");
    _windows->CloseWindow<PiggyBankWindow>();
    _windows->OpenWindow<PiggyBankRewardWindow>();
    _game->ClaimReward(GameParamType::Hard, MaxHard(), GetCurrencyPlace::PiggyBank);
    ResetBank();
}

void PiggyBankSystem::ResetBank() {
    if (!IsReady()) {
        return;
    }
    _progress->Reset();
    _gameParam->SetValue(0);
}

int PiggyBankSystem::CountHard() const {
    // Without its rows the bank has no param, and the getters answer 0; PiggyBankButton paints
    // from them without asking IsReady.
    return _gameParam ? ToInt(_gameParam->Value()) : 0;
}

int PiggyBankSystem::MaxHard() const {
    return _config != nullptr ? _config->MaxHardInBank : 0;
}

int PiggyBankSystem::CountHardFromAds() const {
    return _config != nullptr ? _config->CountHardFromAds : 0;
}

float PiggyBankSystem::LeftTime() const {
    return _progress ? _progress->LeftValue() : 0;
}

void PiggyBankSystem::Send(const std::string& step) const {
    _analytics->SendEvent(GameEvents::PiggyBank, {step});
}

} // namespace qa

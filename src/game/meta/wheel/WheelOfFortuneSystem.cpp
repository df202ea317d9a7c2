#include "game/meta/wheel/WheelOfFortuneSystem.h"

#include <algorithm>

#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/data/Random.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/save/SaveSystem.h"

namespace qa {

void WheelOfFortuneSystem::Init() {
    if (GameProgress* timer = Progress()) {
        // The game's own timer starts as a stand-in of a second; the saved one, if any, replaces it later.
        if (!timer->IsActive() || timer->TargetValue() != FortuneTime()) {
            ResetTimer();
        }
        timer->CompletedEvent += {this, &WheelOfFortuneSystem::ResetTimer};
    }
}

void WheelOfFortuneSystem::LoadData(const WheelOfFortuneData& data) {
    _data = data;
    OnChangeData();
}

void WheelOfFortuneSystem::ResetTimer() {
    _data = {};
    // A spin drawn in the period that ended was that period's: the new one starts with all of its spins. The spin
    // still pays, and a ticket given for its ad is still spent.
    _pendingCounts = false;
    if (GameProgress* timer = Progress()) {
        timer->SetCurrent(0);
        timer->SetTarget(FortuneTime());
        timer->Play();
    }
    OnChangeData();
}

const std::vector<FortuneReward>& WheelOfFortuneSystem::FortuneRewards() const {
    return _balance->DefaultBalance().FortuneRewards;
}

int WheelOfFortuneSystem::HardPrice() const {
    return _balance->DefaultBalance().WheelOfFortunePriceHard;
}

float WheelOfFortuneSystem::FortuneTime() const {
    return _balance->DefaultBalance().WheelOfFortuneTime;
}

int WheelOfFortuneSystem::CountFree() const {
    return _balance->DefaultBalance().WheelOfFortuneCountFree;
}

int WheelOfFortuneSystem::CountAds() const {
    return _balance->DefaultBalance().WheelOfFortuneCountAds;
}

int WheelOfFortuneSystem::CountItems() const {
    return static_cast<int>(FortuneRewards().size());
}

GameProgress* WheelOfFortuneSystem::Progress() const {
    return _progresses->GetProgress<GameSystem>(GameParamType::FortuneTime);
}

bool WheelOfFortuneSystem::HasFreeSpin() const {
    return _data.CountFree < CountFree();
}

bool WheelOfFortuneSystem::HasAdSpin() const {
    return CountAds() == -1 || _data.CountAds < CountAds();
}

WheelOfFortuneData WheelOfFortuneSystem::TakenData() const {
    WheelOfFortuneData taken = _data;
    switch (_pendingCounts ? PendingSpin() : WheelSpin::None) {
        case WheelSpin::Free:
            ++taken.CountFree;
            break;
        case WheelSpin::Ad:
            ++taken.CountAds;
            break;
        case WheelSpin::None:
        case WheelSpin::Hard:
            break;
    }
    return taken;
}

std::optional<int> WheelOfFortuneSystem::SpinFree() {
    return SpinCounted(WheelSpin::Free, HasFreeSpin());
}

std::optional<int> WheelOfFortuneSystem::SpinForAd() {
    return SpinCounted(WheelSpin::Ad, HasAdSpin());
}

std::optional<int> WheelOfFortuneSystem::SpinCounted(WheelSpin spin, bool isLeft) {
    if (!isLeft || IsSpinning() || CountItems() == 0) {
        return std::nullopt;
    }
    _pending = spin;
    _pendingCounts = true;
    return Draw();
}

std::optional<int> WheelOfFortuneSystem::SpinForHard() {
    // The button does not answer while the player has too few gems, so a shortage says nothing.
    if (IsSpinning() || CountItems() == 0 || !_offer.IsAffordable(static_cast<float>(HardPrice()))) {
        return std::nullopt;
    }
    _pending = WheelSpin::Hard;
    return Draw();
}

int WheelOfFortuneSystem::Draw() {
    const std::vector<FortuneReward>& rows = FortuneRewards();
    // A row is found by its place, which its id gives.
    const int index = std::clamp(GetRandomId(rows), 0, static_cast<int>(rows.size()) - 1);
    _currentConfig = rows[static_cast<std::size_t>(index)];
    return index;
}

std::optional<FortuneReward> WheelOfFortuneSystem::Pay() {
    // Taken before it is paid: paying may close the wheel's window, and closing pays what is left.
    std::optional<FortuneReward> row = std::exchange(_currentConfig, std::nullopt);
    if (!row) {
        return row;
    }
    const WheelSpin spin = std::exchange(_pending, WheelSpin::None);
    // The spin is counted or charged, and its sector granted, in one save: a game that ends before the wheel stops
    // has spent nothing and won nothing. A box is granted card by card, and reaches the files whole.
    const SaveBatch batch(*_save);
    const Reward& reward = row->Reward;
    const auto grant = [&] {
        _game->ClaimReward(reward.Type, reward.Amount, GetCurrencyPlace::WheelOfFortune, reward.Id, true);
    };
    if (spin != WheelSpin::Hard) {
        const bool counts = std::exchange(_pendingCounts, false);
        if (spin == WheelSpin::Free && counts) {
            ++_data.CountFree;
        } else if (spin == WheelSpin::Ad) {
            _data.CountAds += counts ? 1 : 0;
            _ads->SpendHeldTicket(AdPlacement::WheelOfFortune);
        }
        grant();
        _save->SaveAll();
        OnChangeData();
        return row;
    }
    bool bought = false;
    _offer.Pay({.Amount = static_cast<float>(HardPrice()),
                .Place = SpendCurrencyPlace::WheelOfFortune,
                .Item = SpendCurrencyItem::WheelOfFortune,
                .Charge = GemCharge::SpendCurrency,
                .ChargedFirst = true},
               {this, [&] {
                    bought = true;
                    grant();
                }});
    // Gems spent elsewhere while the wheel turned: the spin pays nothing.
    return bought ? row : std::nullopt;
}

int WheelOfFortuneSystem::GetRandomId(std::span<const FortuneReward> rows) {
    float sum = 0;
    for (const FortuneReward& row : rows) {
        sum += row.Weght;
    }
    float drawn = Random::Range(0.0F, sum);
    for (const FortuneReward& row : rows) {
        drawn -= row.Weght;
        if (drawn <= 0) {
            return row.Id;
        }
    }
    return 0;
}

} // namespace qa

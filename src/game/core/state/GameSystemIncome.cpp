/*
 * Caches the income the rooms earn, refreshes it when a boost that affects it changes, and pays it
 * out as soft currency each time the income timer completes. A refresh goes through SetIncome,
 * which also moves the parking timer's target and announces the value.
 */
#include "engine/object/Numbers.h"
#include "game/core/boosts/Boost.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"

namespace qa {

float GameSystem::Income() {
    // Zero also means not worked out yet, so rooms that earn nothing are asked again on each call.
    // This fill raises no OnIncomeChanged.
    if (_income == 0) {
        _income = IncomeOfRooms();
    }
    return _income;
}

void GameSystem::OnUpdateIncome() {
    SetIncome(IncomeOfRooms());
}

float GameSystem::IncomeOfRooms() const {
    return _incomeOfRooms ? _incomeOfRooms() : 0;
}

void GameSystem::SetIncome(float income) {
    _income = income;
    if (GameProgress* parkingCash = _progresses->GetProgress(*this, GameParamType::ParkingClickableCash)) {
        // SetTarget checks the progress, so a lowered target can complete the timer right here.
        parkingCash->SetTarget(_calculation->GetIncomeByTime(_balance->DefaultBalance().ParkingMeterLimit));
    }
    OnIncomeChanged(_income);
}

float GameSystem::GetIncomeByTimeText(double seconds) const {
    return _calculation->GetIncomeByTime(seconds);
}

void GameSystem::OnBoostStateChanged(const Boost& boost) {
    if (boost.Config().Global || boost.Config().ParamType == GameParamType::Income) {
        OnUpdateIncome();
    }
}

void GameSystem::OnIncomeTimerCompleted() {
    if (_income != 0) {
        const auto seconds = static_cast<float>(_balance->DefaultBalance().IncomeDelay);
        AddCurrency(GameParamType::Soft, RoundHalfEven(_income / IncomeSeconds * seconds), GetCurrencyPlace::None);
    }
}

} // namespace qa

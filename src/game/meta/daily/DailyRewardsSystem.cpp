/*
 * Keeps the login ladder on two saved values, the due day and the taken mark, and looks its
 * rewards up in the balance. Taking a gift sets the mark and moves the day on within one save
 * batch, without wrapping. The step back to day 1 is a separate call, which the window makes
 * before it draws the ladder.
 */
#include "game/meta/daily/DailyRewardsSystem.h"

#include "engine/object/Numbers.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/save/SaveSystem.h"

namespace qa {

GameParam& DailyRewardsSystem::Value(GameParamType type) const {
    return *_params->GetParam<GameSystem>(type);
}

bool DailyRewardsSystem::HasLadder() const {
    return !_balance->DefaultBalance().DailyRewards.empty();
}

int DailyRewardsSystem::CurrentDay() const {
    return ToInt(Value(GameParamType::DailyRewardCurrentDay).Value());
}

bool DailyRewardsSystem::IsReceived() const {
    return Value(GameParamType::DailyRewardReceived).Value() >= 1;
}

const DailyRewardConfig* DailyRewardsSystem::RowOfDay(int day) const {
    for (const DailyRewardConfig& row : _balance->DefaultBalance().DailyRewards) {
        if (row.Day == day) {
            return &row;
        }
    }
    return nullptr;
}

void DailyRewardsSystem::RestartLadderIfDone() {
    // Taking day 14 leaves the value at 15, which is above 14 and becomes 1 here. A value of 14
    // stays, since that gift is still due.
    if (CurrentDay() <= DaysInLadder) {
        return;
    }
    const SaveBatch batch(*_save);
    Value(GameParamType::DailyRewardCurrentDay).SetValue(1);
    _save->SaveAll();
}

bool DailyRewardsSystem::Receive() {
    if (IsReceived()) {
        return false;
    }
    // The reward and the taken mark are saved together, so that a kill neither pays twice nor loses the day.
    const SaveBatch batch(*_save);
    if (const DailyRewardConfig* row = RowOfDay(CurrentDay()); row != nullptr && row->Reward) {
        const Reward& reward = *row->Reward;
        _game->ClaimReward(reward.Type, reward.Amount, GetCurrencyPlace::DailyRewards, reward.Id, false);
    }
    // The day moves on even when it had no reward, and only after the row was looked up by the old
    // day.
    Value(GameParamType::DailyRewardCurrentDay).Change(1);
    Value(GameParamType::DailyRewardReceived).SetValue(1);
    _save->SaveAll();
    return true;
}

} // namespace qa

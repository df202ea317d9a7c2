#include "game/meta/daily/DailyQuestsSystem.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/object/Numbers.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/CollectionExtensions.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/meta/tasks/GameTask.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/save/SaveSystem.h"

namespace qa {

namespace {

/// What a soft reward pays when there is no income yet.
constexpr float SoftWithoutIncome = 100;
/// Each star stands at a further quarter of the target.
constexpr float StarShare = 0.25F;

} // namespace

int DailyQuestsSystem::Points(const GameTask& quest) {
    return quest.GetParam1();
}

int DailyQuestsSystem::Gems(const GameTask& quest) {
    return quest.GetParam2();
}

float DailyQuestsSystem::IncomeOr(double seconds, float fallback) {
    const float income = Resolve<CalculationComponent>().GetIncomeByTime(seconds);
    return income == 0 ? fallback : income;
}

float DailyQuestsSystem::SoftOf(const Reward& reward) {
    return IncomeOr(reward.Amount, SoftWithoutIncome);
}

GameParam& DailyQuestsSystem::Value(GameParamType type) const {
    return *_params->GetParam<GameSystem>(type);
}

float DailyQuestsSystem::PointsCount() const {
    return Value(GameParamType::DailyQuestsRewardCounter).Value();
}

int DailyQuestsSystem::TargetPoints() const {
    return _balance->DefaultBalance().DailyQuestsTargetPoints;
}

float DailyQuestsSystem::PointsShare() const {
    const int target = TargetPoints();
    return target > 0 ? PointsCount() / static_cast<float>(target) : 0;
}

int DailyQuestsSystem::StarsReceived() const {
    return ToInt(Value(GameParamType::DailyQuestsStarsReceived).Value());
}

std::vector<int> DailyQuestsSystem::DueStars() const {
    const float share = PointsShare();
    if (share <= 0 || _balance->DefaultBalance().DailyQuestsRewards.size() < StarCount) {
        return {};
    }
    // Every star that the points have passed is due, also those that one claim carried them over.
    const int reached = std::min(static_cast<int>(share / StarShare), StarCount);
    std::vector<int> stars;
    for (int star = StarsReceived() + 1; star <= reached; ++star) {
        stars.push_back(star);
    }
    return stars;
}

bool DailyQuestsSystem::IsBoxReady() const {
    return PointsShare() >= 1 && Value(GameParamType::DailyQuestsRewardReceived).Value() < 1;
}

bool DailyQuestsSystem::Claim(GameTask& quest) {
    const Reward* reward = quest.GetReward();
    if (!quest.IsCompleted() || reward == nullptr) {
        return false;
    }
    // Everything that the claim changes is saved at once, so that a kill neither pays twice nor loses the claim.
    const SaveBatch batch(*_save);
    Value(GameParamType::DailyQuestsRewardCounter).Change(static_cast<float>(Points(quest)));
    _game->AddCurrency(GameParamType::Hard, static_cast<float>(Gems(quest)), GetCurrencyPlace::DailyQuest);
    if (reward->Type == GameParamType::Soft) {
        _game->AddCurrency(GameParamType::Soft, SoftOf(*reward), GetCurrencyPlace::DailyQuest);
    } else {
        _game->ClaimReward(reward->Type, reward->Amount, GetCurrencyPlace::DailyQuest, reward->Id, false);
    }
    quest.Finish();
    _save->SaveAll();
    return true;
}

bool DailyQuestsSystem::CompleteByAd(GameTask& quest) {
    if (quest.State() != TaskState::InProgress) {
        return false;
    }
    const SaveBatch batch(*_save);
    quest.Increment(quest.NeedCount());
    _save->SaveAll();
    return true;
}

bool DailyQuestsSystem::ReceiveReward(int star) {
    const std::vector<int> due = DueStars();
    if (due.empty() || due.front() != star) {
        return false;
    }
    const DailyQuestsRewardConfig& row =
        _balance->DefaultBalance().DailyQuestsRewards[static_cast<std::size_t>(star - 1)];
    // The star's mark and its reward reach the files together.
    const SaveBatch batch(*_save);
    Value(GameParamType::DailyQuestsStarsReceived).SetValue(static_cast<float>(star));
    const double amount = row.ParamType == GameParamType::Soft
                              ? static_cast<double>(Resolve<CalculationComponent>().GetIncomeByTime(row.Value * 60.0))
                              : static_cast<double>(row.Value);
    _game->ClaimReward(row.ParamType, amount, GetCurrencyPlace::DailyQuest, 0, true);
    return true;
}

bool DailyQuestsSystem::OpenBox(const Delegate<const BoxItems&>& show) {
    GameParam& received = Value(GameParamType::DailyQuestsRewardReceived);
    if (received.Value() >= 1 || PointsShare() < 1) {
        return false;
    }
    const OfferConfig* offer = FindBy(_balance->DefaultBalance().Offers, &OfferConfig::Id, OfferIds::DailyQuestsBox);
    if (offer == nullptr) {
        Log::Warning("The daily box has no offer {} to roll it", OfferIds::DailyQuestsBox);
        return false;
    }
    // The mark and every card of the box reach the files together.
    const SaveBatch batch(*_save);
    received.SetValue(1);
    const BoxItems items = _cards->GetBoxItems(offer->Id, offer->Value, offer->Value1);
    if (!items.empty()) {
        // Shown before they are granted: the opening draws the first card with the count it had.
        show(items);
        for (const CardsWindow::RewardConfig& item : items) {
            _game->ClaimReward(item.Type, item.Amount, GetCurrencyPlace::DailyQuest, item.RewardId, false);
        }
    }
    _save->SaveAll();
    return true;
}

} // namespace qa

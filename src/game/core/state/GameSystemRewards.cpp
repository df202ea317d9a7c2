/*
 * Turns rewards into changes of the game's state. A single reward passes through Grant, where a
 * handler registered for its type comes before the built-in switch, and is then saved if the
 * caller asks. A list of rewards takes another path: it is passed on to the box opening callback,
 * and nothing is granted or saved here. Handlers therefore have to be registered before the
 * rewards that need them are claimed.
 */
#include "engine/object/Log.h"
#include "engine/object/Numbers.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParam.h"
#include "game/data/Reward.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/save/SaveSystem.h"

namespace qa {

namespace {

float WholePart(double amount) {
    return static_cast<float>(ToInt(amount));
}

} // namespace

// Passing false for isNeedSave lets a caller grant several rewards and save once afterwards.
void GameSystem::ClaimReward(GameParamType type, double amount, GetCurrencyPlace place, int id, bool isNeedSave) {
    Grant(type, amount, place, id);
    if (isNeedSave) {
        _save->SaveAll();
    }
}

// A type with no registered kind, or with a kind that has no IsHeld, counts as not collected.
bool GameSystem::IsCollectedReward(const IReward& reward, int region) const {
    const auto kind = _rewardKinds.find(reward.TypeReward());
    return kind != _rewardKinds.end() && kind->second.IsHeld && kind->second.IsHeld(reward.IdReward(), region);
}

void GameSystem::ClaimReward(const std::vector<Reward>& rewards, GetCurrencyPlace place) {
    // The first entry is the box itself.
    const std::vector<Reward> contents(rewards.begin() + (rewards.empty() ? 0 : 1), rewards.end());
    // An empty list still reaches the callback, as empty contents; the skip above is 0 then,
    // because stepping past the end of an empty vector is undefined.
    if (_boxOpening) {
        _boxOpening(contents, place);
    } else {
        Log::Error("No way to open a box is registered");
    }
}

void GameSystem::RegisterReward(GameParamType type, RewardKind kind) {
    // A second registration replaces the first entirely, so both callbacks must be given again.
    _rewardKinds[type] = std::move(kind);
}

void GameSystem::Grant(GameParamType type, double amount, GetCurrencyPlace place, int id) {
    // A kind registered with IsHeld alone falls through to the switch, so a type can answer
    // whether it is held and still be granted the built-in way.
    if (const auto kind = _rewardKinds.find(type); kind != _rewardKinds.end() && kind->second.Grant) {
        kind->second.Grant(amount, place, id);
        return;
    }
    switch (type) {
        case GameParamType::Soft:
        case GameParamType::Hard:
        case GameParamType::Tokens:
            AddCurrency(type, static_cast<float>(amount), place);
            break;
        case GameParamType::SoftTime:
            // For this type amount is seconds and id is the least cash to pay: with id 500, a time
            // worth 320 pays 500 and one worth 900 pays 900.
            AddCurrency(GameParamType::Soft, std::max(_calculation->GetIncomeByTime(amount), static_cast<float>(id)),
                        place);
            break;
        case GameParamType::AdTickets:
            Param(type).Change(WholePart(amount));
            break;
        case GameParamType::MaxOfflineTime:
        case GameParamType::Corpses:
            Param(type).Change(static_cast<float>(amount));
            break;
        case GameParamType::EventSkillTokens:
            // WholePart is applied to the new total rather than to the amount, so the stored value
            // itself stays whole.
            Param(type).SetValue(WholePart(Param(type).Value() + amount));
            break;
        case GameParamType::MaxWorkers:
            GrantWorkers(WholePart(amount));
            break;
        case GameParamType::Scientist:
            GrantResearchers(WholePart(amount));
            break;
        case GameParamType::Boost:
            _boosts->RunIdBoost(id);
            break;
        case GameParamType::NoAds:
            _flags->Set(GameFlag::AllAdsRemoved);
            break;
        case GameParamType::MarketerIsBought:
            _flags->Set(GameFlag::MarketerIsBought);
            break;
        case GameParamType::StarterPackIsBought:
            _flags->Set(GameFlag::StarterPackIsBought);
            break;
        case GameParamType::GrowthFundOpen:
            _flags->Set(GameFlag::GrowthFundOpen);
            break;
        default:
            // A type with neither a handler nor a case is dropped silently, yet ClaimReward still
            // saves.
            break;
    }
}

void GameSystem::GrantWorkers(float count) {
    GameParam& places = Param(GameParamType::MaxWorkers);
    places.Change(count);
    // The limit only sets the flag; it does not cap the value, which may go beyond it.
    if (places.Value() >= static_cast<float>(_balance->DefaultBalance().MaxWorkers)) {
        _flags->Set(GameFlag::WorkerIsBought);
    }
}

void GameSystem::GrantResearchers(float count) {
    GameParam& places = Param(GameParamType::MaxResearchers);
    places.Change(count);
    // Each researcher comes with a place, so both values grow by the same count and the number of
    // free places stays as it was.
    Param(GameParamType::Researchers).Change(count);
    if (places.Value() >= static_cast<float>(_balance->DefaultBalance().MaxResearhes)) {
        _flags->Set(GameFlag::ResearcherIsBought);
    }
}

} // namespace qa

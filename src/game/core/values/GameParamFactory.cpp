/*
 * Makes, finds and frees values held in a saved and an unsaved list over one pool. New values come
 * from `Spawn`, which draws on the pool and lists them; `RemoveParam` undoes both. Every hundredth
 * spawn first sweeps out values whose owner is gone. The ad limits start from the balance and can
 * then take saved counts.
 */
#include "game/core/values/GameParamFactory.h"

#include "game/core/boosts/BoostSystem.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"

namespace qa {

void GameParamFactory::Init() {
    ResetAvailableAds();
    _initComponent->OnEnd += {this, &GameParamFactory::OnInitEnd};
}

// Looks in the chosen list alone: a value found there keeps its number and `value` is ignored,
// while one in the other list does not count, so an owner can have both.
GameParam& GameParamFactory::CreateParam(ParamOwner owner, GameParamType type, float value, bool saved) {
    OwnedList<GameParam>& list = saved ? _savedParams : _params;
    GameParam* existing = list.Find(owner.Get(), type);
    return existing != nullptr ? *existing : Spawn(list, owner, type, value);
}

GameParam& GameParamFactory::CreateParamOwner(ParamOwner owner, GameParamType type, float value) {
    return Spawn(_params, owner, type, value);
}

void GameParamFactory::RemoveParam(GameParam& param) {
    // The object goes back to the pool for reuse, so listeners left on it could hear the changes
    // of its next owner.
    param.UpdatedEvent.Clear();
    _params.Remove(param);
    _savedParams.Remove(param);
    _paramsPool.Return(param);
}

void GameParamFactory::RemoveOrphans() {
    _spawnedSinceSweep = 0;
    for (const OwnedList<GameParam>* list : {&_params, &_savedParams}) {
        // `Select` returns a vector of its own, so `RemoveParam` may erase from the list while
        // this loop runs.
        for (GameParam* orphan : list->Select([](const GameParam& param) { return param.Owner() == nullptr; })) {
            RemoveParam(*orphan);
        }
    }
}

GameParam* GameParamFactory::GetParam(ParamOwner owner, GameParamType type) const {
    GameParam* saved = _savedParams.Find(owner.Get(), type);
    return saved != nullptr ? saved : _params.Find(owner.Get(), type);
}

float GameParamFactory::GetParamValue(ParamOwner owner, GameParamType type) const {
    const GameParam* param = GetParam(owner, type);
    return param != nullptr ? param->Value() * BoostValue(type, owner) : 0;
}

float GameParamFactory::BoostValue(GameParamType type, ParamOwner owner) const {
    // An own boost of 2 and a global one of 1.5 give 3, so a value of 10 is read as 30.
    const float boost = _boosts->GetBoostValue(type, &owner.Get()) * _boosts->GetBoostValue(type);
    return boost == 0 ? 1 : boost;
}

void GameParamFactory::UpdateParamValue(ParamOwner owner, GameParamType type, float value) const {
    if (GameParam* param = GetParam(owner, type)) {
        param->SetValue(value);
    }
}

std::vector<GameParam*> GameParamFactory::GetParamOwner(ParamOwner owner) const {
    return _params.Select([owner](const GameParam& param) { return param.Owner() == &owner.Get(); });
}

void GameParamFactory::ResetAvailableAds() {
    const int count = _balance->DefaultBalance().MaxAdCount;
    _adParams = {{AdPlacement::RoomInfo, count},
                 {AdPlacement::BuyNewRoomWindow, count},
                 {AdPlacement::BuyImprovementsWindow, count},
                 {AdPlacement::ReduceLocationBuilding, count}};
}

void GameParamFactory::LoadFromData(const std::vector<AvailableAdParam>& records) {
    for (const AvailableAdParam& record : records) {
        // Only placements already listed take a count, so `ResetAvailableAds` must have run first;
        // one without a record keeps the count it had.
        const auto limit = std::ranges::find(_adParams, record.Placement, &AvailableAdParam::Placement);
        if (limit != _adParams.end()) {
            limit->Count = record.Count;
        }
    }
}

GameParam& GameParamFactory::Spawn(OwnedList<GameParam>& list, ParamOwner owner, GameParamType type, float value) {
    // Visitors come and go all day, and what they leave behind must not pile up until the level goes.
    if (++_spawnedSinceSweep >= PoolSize) {
        RemoveOrphans();
    }
    GameParam& param = _paramsPool.Take();
    // `Init` has to come before `Add`, which builds the list key from the item's owner and type.
    param.Init(owner, type, value);
    list.Add(param);
    return param;
}

void GameParamFactory::OnInitEnd() const {
    GetParam<GameSystem>(GameParamType::Workers)
        ->SetValue(static_cast<float>(_progressFactory->GetActiveBuilderCount()));
}

} // namespace qa

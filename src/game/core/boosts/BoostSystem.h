#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Inject.h"
#include "game/core/boosts/Boost.h"
#include "game/data/ITickableSystem.h"
#include "game/data/types/AdPlacement.h"
#include "game/data/types/GameParamType.h"
#include "game/data/types/RoomType.h"

namespace qa {

class GameBalanceConfigs;
class GameSystem;

/// Holds one `Boost` for each row of the balance. Asking for one that the balance lacks gives nothing, and running it
/// does nothing.
class BoostSystem : public Object, public ITickableSystem {
public:
    void Init();
    void Tick(float deltaTime) override;

    /// By how much the active boosts of that owner (null: the global ones) multiply such a value; never 0.
    float GetBoostValue(GameParamType type, const Object* owner = nullptr) const;

    /// In the order of their rows.
    std::deque<Boost>& Boosts() { return _boosts; }
    Boost* GetBoostById(int id);
    Boost* GetAdBoost(AdPlacement placement);
    GameParamType GetCardBoostParam(RoomType roomType);
    float GetCardBoostValue(RoomType roomType);

    void RunAdBoost(AdPlacement placement) { Run(GetAdBoost(placement)); }
    void RunIdBoost(int id) { Run(GetBoostById(id)); }
    void RunCardBoost(RoomType roomType) { Run(GetCardBoost(roomType)); }

    /// The line that tells the player what a boost gives.
    std::string GetBoostTextReward(int boostId) { return GetBoostTextReward(GetBoostById(boostId)); }
    std::string GetBoostTextReward(const Boost* boost) const;

    /// Ties the boosts of rooms to the rooms of the current level.
    void UpdateBoostOwners();
    /// The room of the current level that a boost of that type belongs to. `GameInstaller`, which knows the rooms,
    /// sets it.
    void SetRoomOwners(std::function<const Object*(RoomType)> roomOf) { _roomOf = std::move(roomOf); }
    void OnDestroyLevel();
    void Clear();

    /// A boost was run, or ran out.
    Event<Boost&> BoostStateChangedEvent;
    /// A boost ran out, after `BoostStateChangedEvent` was heard.
    Event<> BoostFinishedEvent;

private:
    Boost* GetCardBoost(RoomType roomType);
    void Run(Boost* boost) const;
    void OnFinishBoost(Boost& boost) const;

    Inject<GameBalanceConfigs> _balance;
    Inject<GameSystem> _gameSystem;
    std::function<const Object*(RoomType)> _roomOf;

    std::deque<Boost> _boosts;
    std::map<GameParamType, std::vector<const Boost*>> _boostsByParam;
};

} // namespace qa

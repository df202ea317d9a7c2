#pragma once

#include <vector>

#include "engine/object/Inject.h"
#include "engine/object/Pool.h"
#include "game/core/values/GameParam.h"
#include "game/core/values/OwnedList.h"
#include "game/save/MainRecords.h"

namespace qa {

class BoostSystem;
class GameBalanceConfigs;
class GameProgressFactory;
class InitAfterLoadingComponent;

/// Owns every `GameParam` and the limits of rewarded ads. A value lasts as long as its owner.
class GameParamFactory : public Object {
public:
    void Init();

    /// The owner's value of that type among the saved or the unsaved values, made with `value` if it is not there.
    GameParam& CreateParam(ParamOwner owner, GameParamType type, float value, bool saved = false);
    /// A new unsaved value, even when the owner has one of that type.
    GameParam& CreateParamOwner(ParamOwner owner, GameParamType type, float value);
    void RemoveParam(GameParam& param);
    /// Frees the values whose owners are gone.
    void RemoveOrphans();

    /// Null when missing. A saved value comes before an unsaved one.
    GameParam* GetParam(ParamOwner owner, GameParamType type) const;

    /// The first value of that type whose owner is a `T`.
    template <class T>
    GameParam* GetParam(GameParamType type) const {
        GameParam* saved = _savedParams.FindOfClass<T>(type);
        return saved != nullptr ? saved : _params.FindOfClass<T>(type);
    }

    /// With its boosts applied; 0 when missing.
    float GetParamValue(ParamOwner owner, GameParamType type) const;

    /// Without boosts; 0 when missing.
    template <class T>
    float GetParamValue(GameParamType type) const {
        const GameParam* param = GetParam<T>(type);
        return param != nullptr ? param->Value() : 0;
    }

    /// The owner's own boosts times the global ones; never 0.
    float BoostValue(GameParamType type, ParamOwner owner) const;
    /// Sets the value, with its event, if it exists.
    void UpdateParamValue(ParamOwner owner, GameParamType type, float value) const;
    /// The owner's unsaved values.
    std::vector<GameParam*> GetParamOwner(ParamOwner owner) const;

    template <class T>
    std::vector<GameParam*> GetSavedParams() const {
        return _savedParams.AllOfClass<T>();
    }

    /// A placement that is not listed has no limit.
    std::vector<AvailableAdParam>& AdParams() { return _adParams; }
    void ResetAvailableAds();
    std::vector<AvailableAdParam> GetData() const { return _adParams; }
    void LoadFromData(const std::vector<AvailableAdParam>& records);

private:
    static constexpr int PoolSize = 100;

    GameParam& Spawn(OwnedList<GameParam>& list, ParamOwner owner, GameParamType type, float value);
    void OnInitEnd() const;

    Inject<BoostSystem> _boosts;
    Inject<GameBalanceConfigs> _balance;
    Inject<InitAfterLoadingComponent> _initComponent;
    Inject<GameProgressFactory> _progressFactory;

    Pool<GameParam> _paramsPool{PoolSize};
    OwnedList<GameParam> _params;
    OwnedList<GameParam> _savedParams;
    int _spawnedSinceSweep = 0;
    std::vector<AvailableAdParam> _adParams;
};

} // namespace qa

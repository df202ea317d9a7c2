#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/object/Inject.h"
#include "game/core/loading/BaseComponent.h"
#include "game/core/state/CurrencyPlaces.h"
#include "game/core/values/Owners.h"
#include "platform/DateTime.h"

namespace qa {

class BoostSystem;
class ConnectionSystem;
class GameBalanceConfigs;
class GameParamFactory;
class GameProgress;
class GameProgressFactory;
class GameSystem;
class LoadingSystem;
struct OfflineEarningsData;
class SaveSystem;
class TimelineSystem;

/// The loading step that applies the time away, and the formulas that turn time into currency and corpses.
class CalculationComponent : public BaseComponent, public IGameParam {
public:
    void Start() override;

    /// Up to this moment all time has been played or caught up with. The time of the last save cannot tell: a running
    /// tutorial blocks saves. It never goes back, also when the clock does.
    DateTime AccountedUntil() const { return _accountedUntil; }
    void MarkPlayedUntil(DateTime now) { _accountedUntil = std::max(_accountedUntil, now); }

    /// The soft currency that the location earns in that many seconds.
    float GetIncomeByTime(double time) const;

    /// The soft currency earned while away and not paid yet. Absences add up until it is taken, and the location's
    /// save keeps it until then.
    float OfflineValue() const { return _offlineValue; }
    /// The seconds away that `OfflineValue` was earned in, without the cap.
    double OfflineTime() const { return _offlineTime; }
    /// The corpses gathered in `OfflineTime`; at least one.
    int GetCorpsesByTime() const;
    /// For whoever pays it: `OfflineValue`, which is 0 from then on.
    float TakeOfflineValue();
    /// A bonus of `shares` times `OfflineValue` in soft currency, paid from `place`; what is owed stays owed.
    void PayOfflineBonus(float shares, GetCurrencyPlace place);
    /// Pays `OfflineValue` once, with the `corpses` gathered away, and returns what it paid. The save that holds them
    /// paid is the first that no longer holds them owed, so a game killed before it offers them again, never twice.
    float PayOfflineEarnings(int corpses);
    /// A level file was loaded: there was a time away to be paid for.
    bool HasSave() const;
    /// What the location's save keeps of it.
    OfflineEarningsData UnpaidEarnings() const;
    /// From the save of the location that has just been loaded, or nothing for one that has no save.
    void SetUnpaidEarnings(const OfflineEarningsData& earnings);

    /// Research keeps its own time and catches up with it here; the timers of graves keep theirs and are left alone.
    /// `GameInstaller`, which knows them, sets both.
    void SetOwnClocks(std::function<void()> catchUpResearch, std::function<bool(const Object*)> isGrave) {
        _catchUpResearch = std::move(catchUpResearch);
        _isGrave = std::move(isGrave);
    }

    /// What the ad on offer pays.
    float CashValue() const { return _cashValue; }
    void SetCashValue(float value) { _cashValue = value; }

private:
    /// `seconds` have passed for the location; the player was out of the game for `absence` of them.
    void ApplyTimeAway(double seconds, double absence);
    void CatchUpResearch() const;
    bool CatchesUp(const GameProgress& timer) const;

    Inject<BoostSystem> _boosts;
    Inject<ConnectionSystem> _connection;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameParamFactory> _params;
    Inject<GameProgressFactory> _progresses;
    Inject<GameSystem> _game;
    Inject<LoadingSystem> _loading;
    Inject<SaveSystem> _save;
    Inject<TimelineSystem> _timeline;

    DateTime _accountedUntil;
    double _offlineTime = 0;
    float _offlineValue = 0;
    float _cashValue = 0;
    std::function<void()> _catchUpResearch;
    std::function<bool(const Object*)> _isGrave;
};

} // namespace qa

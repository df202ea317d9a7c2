#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "engine/ui/graphics/Sprite.h"
#include "game/core/state/CurrencyPlaces.h"
#include "game/core/values/Owners.h"
#include "game/data/ITickableSystem.h"
#include "platform/DateTime.h"

namespace qa {

class AppEventProvider;
class Boost;
class BoostSystem;
class CalculationComponent;
class ConnectionSystem;
class FrameClock;
class GameBalanceConfigs;
class GameFlags;
class GameParam;
class GameParamFactory;
class GameProgressFactory;
class GameResources;
class LevelSystem;
class LoadingSystem;
class SaveSystem;
class SaveLevelLoaderComponent;
class IReward;
struct Reward;

/// The hub of the game's state: whether it plays, the currencies and counters, the income, the daily restart and the
/// granting of rewards. Each topic has a source file of its own.
class GameSystem : public Object, public IGameParam, public IGameProgress, public ITickableSystem {
public:
    QA_NESTED_ENUM(GameState, Loading, Play, Pause);

    /// The hour at which the day restarts.
    static constexpr int DAILY_HOURS = 4;
    /// The span of time that an income is stated for.
    static constexpr float IncomeSeconds = 30;
    /// As a location id: wherever the player is.
    static constexpr int CurrentLocation = -1;

    GameSystem();

    /// Creates the values and timers that it owns.
    void Init();
    void Tick(float deltaTime) override;

    /// The first load is not over.
    bool GameIsLoading() const { return _state == GameState::Loading; }
    /// Loading, moving or in the background.
    bool GamePaused() const { return _state != GameState::Play; }
    void PauseGame();
    void ResumeGame();
    /// The id of the current location.
    int MapId() const;

    // Currencies.

    /// `Soft`, `Hard` or `Tokens`. Saves in play, except for soft currency from no place.
    void AddCurrency(GameParamType type, float value, GetCurrencyPlace place);
    /// Each gain from a place, reported or not, as it is added: tools follow the rewards that are claimed by it.
    Event<GameParamType, float, GetCurrencyPlace> CurrencyAdded;
    /// For `Workers`: whether a builder is free.
    bool IsEnoughCurrency(GameParamType type, float needed) const;
    /// Also takes `AdTickets`. Only soft currency stops at 0: ask `IsEnoughCurrency` first.
    void SpendCurrency(GameParamType type, float value, SpendCurrencyPlace place, SpendCurrencyItem item,
                       std::string_view placement = {});
    /// Saves, after counting the busy builders again for `Workers`.
    void UpdateCurrency(GameParamType paramType);
    float GetTokenAmount() const;

    // Income.

    /// Soft currency per `IncomeSeconds`.
    float Income();
    /// Asks the rooms what they earn.
    void OnUpdateIncome();
    /// What the rooms earn, and the event they raise when that may have changed. `GameInstaller`, which knows them,
    /// sets it; the income follows the event from the end of the first load.
    void SetIncomeSource(std::function<float()> income, Event<>& changed) {
        _incomeOfRooms = std::move(income);
        _incomeChanged = &changed;
    }
    /// Holds until the next `OnUpdateIncome`.
    void SetIncome(float income);
    float GetIncomeByTimeText(double seconds) const;

    Event<float> OnIncomeChanged;

    // The daily restart.

    /// The default date until the first load is over.
    DateTime DailyRestartTime() const { return _dailyRestartTime; }
    /// Takes the saved restart time.
    void SetGameParams(DateTime date) { _dailyRestartTime = date; }

    Event<> OnResetLocalTimers;
    /// Opens the main window and the currencies once the game has loaded. `GameInstaller`, which knows them, sets it.
    void SetHudOpening(std::function<void()> open) { _openHud = std::move(open); }

    // Rewards.

    /// Grants one reward. `id` is its card, box tier, boost or collection item, or the least that `SoftTime` pays.
    void ClaimReward(GameParamType type, double amount, GetCurrencyPlace place, int id = 0, bool isNeedSave = true);
    /// Opens a box with fixed contents: the first entry is the box itself.
    void ClaimReward(const std::vector<Reward>& rewards, GetCurrencyPlace place);
    /// A box that names no tier is of the first.
    static int BoxTier(int id) { return id == 0 ? 1 : id; }
    /// Whether it is a collection item that is owned already; a negative region is the current location.
    bool IsCollectedReward(const IReward& reward, int region) const;

    /// A kind of reward that the feature it belongs to grants: cards, boxes, collection items, the manager.
    struct RewardKind {
        std::function<void(double amount, GetCurrencyPlace place, int id)> Grant;
        /// Whether the player holds the reward of that id in a region already; empty for a kind that is never held.
        std::function<bool(int id, int region)> IsHeld;
    };
    /// Each feature registers the kinds it owns as it starts; `ClaimReward` hands them their rewards.
    void RegisterReward(GameParamType type, RewardKind kind);
    /// Shows the contents of a box with fixed contents and grants each of them at `place`. The cards register it.
    using BoxOpening = std::function<void(const std::vector<Reward>& contents, GetCurrencyPlace place)>;
    void RegisterBoxOpening(BoxOpening opening) { _boxOpening = std::move(opening); }

    /// These two throw for a boost or a card that has not exactly one row in the balance.
    std::string GetRewardText(GameParamType type, double amount, int id = 0, bool iconActive = true) const;
    Sprite GetRewardSprite(GameParamType type, int id = 0, double value = 0, int locationId = CurrentLocation) const;
    /// Adds the corpses buried while the player was away. Whoever pays them counts them for the tasks.
    void AddCorpsesAway(int count);
    /// The tag that shows the reward's icon inside a text; empty when it has none.
    std::string GetIconText(GameParamType type, int id = 0, int locationId = CurrentLocation) const;
    /// The free workers are those that no building uses.
    void CountWorkers();
    /// The player has been asked to rate the game; after `MarkGameRated` they are not asked again.
    void MarkRateGameShown();
    void MarkGameRated();

private:
    /// One of the values that `Init` creates.
    GameParam& Param(GameParamType type) const;
    void CreateTimers();
    void CreateValues();
    void OnLoadedGame();
    void SaveLevelLoaded();
    void OnCorpsesChanged();

    void SendAddCurrency(GameParamType type, GetCurrencyPlace place, float value) const;
    void SendSpendCurrency(GameParamType type, std::string_view placement, SpendCurrencyItem item, float value) const;

    void OnBoostStateChanged(const Boost& boost);
    void OnIncomeTimerCompleted();
    float IncomeOfRooms() const;

    void SetCurrentDay();
    void CheckLocalTimers();

    void Grant(GameParamType type, double amount, GetCurrencyPlace place, int id);
    void GrantWorkers(float count);
    void GrantResearchers(float count);

    int LocationOr(int locationId) const;
    std::string GetBoostRewardText(int id) const;
    Sprite GetCollectionSprite(int id, int location) const;

    Inject<AppEventProvider> _eventProvider;
    Inject<BoostSystem> _boosts;
    Inject<CalculationComponent> _calculation;
    Inject<ConnectionSystem> _connection;
    Inject<FrameClock> _frameClock;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameFlags> _flags;
    Inject<GameParamFactory> _params;
    Inject<GameProgressFactory> _progresses;
    Inject<GameResources> _resources;
    Inject<LevelSystem> _levels;
    Inject<LoadingSystem> _loader;
    Inject<SaveSystem> _save;
    Inject<SaveLevelLoaderComponent> _saveLevelLoaderComponent;

    GameState _state = GameState::Loading;
    float _income = 0;
    /// The count of buried corpses at its last update.
    float _knownCorpses = 0;
    /// Corpses from away are being added, which is no burial in play.
    bool _isAddingCorpsesAway = false;
    DateTime _dailyRestartTime;
    std::map<GameParamType, RewardKind> _rewardKinds;
    BoxOpening _boxOpening;
    std::function<void()> _openHud;
    std::function<float()> _incomeOfRooms;
    Event<>* _incomeChanged = nullptr;
};

} // namespace qa

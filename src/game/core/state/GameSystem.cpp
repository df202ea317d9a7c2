/*
 * Creates the game's shared timers and values, switches between loading, play and pause, and
 * reacts to finished loads and to buried corpses. The constructor only subscribes to other
 * systems; `Init` has to run before anything uses `Param`, which expects the values to exist. The
 * end of the first load starts play, refreshes the income, settles the daily restart and opens the
 * HUD. After that `Tick` watches for the restart, and corpse updates flow through
 * `OnCorpsesChanged` to tasks and analytics.
 */
#include "game/core/state/GameSystem.h"

#include <array>

#include "engine/object/Numbers.h"
#include "engine/scene/FrameClock.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/save/SaveSystem.h"

namespace qa {

namespace {

// A total of buried corpses and the analytics event that goes with reaching it.
struct Milestone {
    int corpses;
    GameEvents event;
};

constexpr std::array<Milestone, 6> Milestones = {{
    {5, GameEvents::Prog1},
    {1200, GameEvents::Prog5},
    {2000, GameEvents::Prog10},
    {3000, GameEvents::Prog15},
    {3500, GameEvents::Prog20},
    {5000, GameEvents::Prog30},
}};

} // namespace

GameSystem::GameSystem() {
    _loader->OnLoadedGame += {this, &GameSystem::OnLoadedGame};
    _loader->OnResumeGame += {this, &GameSystem::ResumeGame};
    _boosts->BoostStateChangedEvent += {this, &GameSystem::OnBoostStateChanged};
    _saveLevelLoaderComponent->OnSaveLevelLoaded += {this, &GameSystem::SaveLevelLoaded};
}

void GameSystem::Init() {
    CreateTimers();
    CreateValues();
    // Has to follow `CreateValues`, since there is no value to subscribe to before it.
    Param(GameParamType::Corpses).UpdatedEvent += {this, &GameSystem::OnCorpsesChanged};
}

void GameSystem::Tick(float /*deltaTime*/) {
    CheckLocalTimers();
}

void GameSystem::PauseGame() {
    // A pause asked for during the first load is ignored; otherwise `GameIsLoading` would turn
    // false before the load is over.
    if (_state == GameState::Play) {
        _frameClock->SetTimeScale(0);
        _state = GameState::Pause;
    }
}

// Ends the first load as well as a pause, whatever the state was. The speed goes back to 1, so a
// faster one set before is lost.
void GameSystem::ResumeGame() {
    _frameClock->SetTimeScale(1);
    _state = GameState::Play;
}

int GameSystem::MapId() const {
    const GameParam* level = _params->GetParam(*this, GameParamType::Level);
    // Callers may ask before `Init` has created the level value; they get the first location then.
    return level != nullptr ? ToInt(level->Value()) : FirstLocation.Id;
}

GameParam& GameSystem::Param(GameParamType type) const {
    return *Handle<GameParam>(_params->GetParam(*this, type));
}

void GameSystem::CreateTimers() {
    using enum GameParamType;
    const auto incomeDelay = static_cast<float>(_balance->DefaultBalance().IncomeDelay);
    GameProgress& income = _progresses->CreateProgress(*this, Income, incomeDelay, {.looped = true});
    income.CompletedEvent += {this, &GameSystem::OnIncomeTimerCompleted};

    for (const GameParamType cooldown :
         {BoxStoreTimer, CrystalsStoreTimer, BoxStoreTimerEvent, CrystalsStoreTimerEvent}) {
        _progresses->CreateProgress(*this, cooldown, 1, {.saved = true});
    }
    _progresses->CreateProgress(*this, ParkingClickableCash, 0, {.updatable = false, .saved = true});
    _progresses->CreateProgress(*this, FortuneTime, 1, {.saved = true});
}

void GameSystem::CreateValues() {
    using enum GameParamType;
    const BalanceConfig& balance = _balance->DefaultBalance();
    // `Workers` counts the busy builders and is compared with `MaxWorkers`, so 0 of 1 means that
    // one builder is free.
    const std::initializer_list<std::pair<GameParamType, int>> values = {
        {VideoBoostCounter, 0},
        {DailyRewardCurrentDay, 1},
        {DailyRewardReceived, 1},
        {DailyQuestsRewardReceived, 0},
        {DailyQuestsStarsReceived, 0},
        {DailyQuestsRewardCounter, 0},
        {MaxOfflineTime, balance.MaxOfflineTime},
        {WatchedAdCounter, 0},
        {Level, FirstLocation.Id},
        {Soft, balance.StartSoft},
        {Hard, 0},
        {Tokens, 0},
        {Workers, 0},
        {Researchers, 1},
        {AdTickets, 0},
        {EventSkillTokens, 0},
        {CorpsesValue, 1},
        {MaxWorkers, 1},
        {MaxResearchers, 1},
        {Corpses, 0},
        {PurchaseCount, 0},
    };
    for (const auto& [type, value] : values) {
        _params->CreateParam(*this, type, static_cast<float>(value), true);
    }
}

void GameSystem::OnLoadedGame() {
    // Comes first because the state is still `Loading` until here, and currency added in that
    // state is not saved.
    ResumeGame();
    OnUpdateIncome();
    // Null if no income source was set. Subscribing this late keeps changes during the load from
    // asking the rooms again and again.
    if (_incomeChanged != nullptr) {
        *_incomeChanged += {this, &GameSystem::OnUpdateIncome};
    }
    // Can raise `OnResetLocalTimers` at once, when the saved restart has already passed, so the
    // reset is done before the HUD opens.
    SetCurrentDay();
    _eventProvider->TriggerEvent(
        AppEventType::Analytics, GameEvents::Launch,
        {ToInt(Param(GameParamType::Hard).Value()), ToInt(Param(GameParamType::Soft).Value())});
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::Launch);
    if (_openHud) {
        _openHud();
    }
    CountWorkers();
}

void GameSystem::SaveLevelLoaded() {
    Param(GameParamType::Level).SetValue(static_cast<float>(_levels->CurrentLevelId()));
    // The builders of the location just left no longer count. `CountWorkers` finds the real number
    // again, at the end of the first load or through `UpdateCurrency`.
    Param(GameParamType::Workers).SetValue(0);
    // The game file has brought the boosts back, and a new location has no file of its own to recount the income.
    OnUpdateIncome();
}

void GameSystem::CountWorkers() {
    Param(GameParamType::Workers).SetValue(static_cast<float>(_progresses->GetActiveBuilderCount()));
}

void GameSystem::MarkRateGameShown() {
    _flags->Set(GameFlag::RateGameShowed);
}

void GameSystem::MarkGameRated() {
    _flags->Set(GameFlag::RateGameCompleted);
}

void GameSystem::AddCorpsesAway(int count) {
    // The flag only covers handlers that run inside `Change`, so it has to be set before and
    // cleared after. `OnCorpsesChanged` then skips the burial task but still reports the new
    // total.
    _isAddingCorpsesAway = true;
    Param(GameParamType::Corpses).Change(static_cast<float>(count));
    _isAddingCorpsesAway = false;
}

void GameSystem::OnCorpsesChanged() {
    const float corpses = Param(GameParamType::Corpses).Value();
    // `std::exchange` stores the new count and yields the old one: going from 10 to 12 compares 12
    // with 10 and remembers 12. It runs even when nothing is reported, so a count restored while
    // loading is not taken for a burial later. A rise sends one `BuryCorpses`, whatever its size.
    const bool hasRisen = corpses > std::exchange(_knownCorpses, corpses);
    if (hasRisen && !GamePaused() && !_isAddingCorpsesAway) {
        _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::BuryCorpses);
    }
    const int count = ToInt(corpses);
    // Each kind of location keeps a total of its own, and a goal may ask for that of one kind.
    const int kind = static_cast<int>(_save->GetCurrentLocation().Type);
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::ReachBuriedCorpses, {count, kind});
    for (const Milestone& milestone : Milestones) {
        // Tests every threshold, not just the next, because the count can jump: going from 4 to
        // 2500 sends `Prog1`, `Prog5` and `Prog10`.
        if (count >= milestone.corpses) {
            _eventProvider->TriggerEvent(AppEventType::Analytics, milestone.event);
        }
    }
}

} // namespace qa

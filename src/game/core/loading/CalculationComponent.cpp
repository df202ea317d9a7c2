/*
 * Turns the time since a location last ran into progress and into currency owed. `Start` picks the
 * moment to count from, either the loaded save or `_accountedUntil`, and `ApplyTimeAway` moves
 * timers, timeline, research and boosts on before it prices the absence. The result waits in
 * `_offlineValue` and `_offlineTime`, which the save can store and restore, until
 * `TakeOfflineValue` empties the first. `_accountedUntil` then moves forward so that the same
 * stretch is not counted twice.
 */
#include "game/core/loading/CalculationComponent.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/object/Numbers.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/events/TimelineSystem.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/core/state/ConnectionSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/save/LevelRecords.h"
#include "game/save/SaveSystem.h"

namespace qa {

namespace {

constexpr double SecondsPerMinute = 60;
constexpr float VideoBoostFactor = 2;

bool IsStoreTimer(GameParamType type) {
    return type == GameParamType::BoxStoreTimer || type == GameParamType::CrystalsStoreTimer ||
           type == GameParamType::BoxStoreTimerEvent || type == GameParamType::CrystalsStoreTimerEvent;
}

// A location without a row uses the first one, so the order of the rows matters. An empty table or
// two rows for the same location throws.
const OfflineCorpses& RowOfLocation(const std::vector<OfflineCorpses>& rows, int location) {
    if (rows.empty() || std::ranges::count(rows, location, &OfflineCorpses::LocationId) > 1) {
        throw std::runtime_error(fmt::format("OfflineCorpses needs one row for location {}", location));
    }
    const auto row = std::ranges::find(rows, location, &OfflineCorpses::LocationId);
    return row != rows.end() ? *row : rows.front();
}

} // namespace

void CalculationComponent::Start() {
    const DateTime now = _connection->ServerTime();
    // A resume reads no save, so it counts from `_accountedUntil` even when a save exists.
    const bool hasLoadedLevelSave = _loading->State() != LoadingSystem::LoaderState::ResumeGame && _save->IsSave();
    if (hasLoadedLevelSave || !_game->GameIsLoading()) {
        // A location has stood still since it was saved, while the player may have been busy in another one.
        const DateTime locationStopped = hasLoadedLevelSave ? _save->SaveTime() : _accountedUntil;
        // With the location saved at 10:00, the player gone at 12:00 and the time now 13:00, the
        // location catches up on three hours but the absence is one.
        const DateTime playerLeft =
            _game->GameIsLoading() ? std::max(locationStopped, _save->EventQuitTime()) : _accountedUntil;
        if (now >= locationStopped) {
            ApplyTimeAway((now - locationStopped).TotalSeconds(), std::max((now - playerLeft).TotalSeconds(), 0.0));
        }
    }
    // Research that was just loaded has to go on also when no time away counts, as with a clock set back.
    CatchUpResearch();
    // A clock set back has the time up to the latest moment counted already: it is not counted again when the clock
    // goes forward.
    _accountedUntil = std::max(now, hasLoadedLevelSave ? _save->SaveTime() : _accountedUntil);
    End();
}

float CalculationComponent::GetIncomeByTime(double time) const {
    float rate = _game->Income() / GameSystem::IncomeSeconds;
    const Boost* videoBoost = _boosts->GetAdBoost(AdPlacement::VideoBoost);
    if (videoBoost != nullptr && videoBoost->IsActive()) {
        rate *= VideoBoostFactor;
    }
    // Rounded to whole seconds before the rate applies, with halves going to the even number: 0.5
    // pays nothing, and 2.5 pays for 2. At 3 per second with the video boost active, 10 seconds
    // pay 60.
    const double seconds = RoundHalfEven(time);
    return seconds < 1 ? 0 : static_cast<float>(seconds * rate);
}

int CalculationComponent::GetCorpsesByTime() const {
    const OfflineCorpses& row =
        RowOfLocation(_balance->DefaultBalance().OfflineCorpses, _save->GetCurrentLocation().Id);
    // Whole minutes count, again with halves to even: 90 seconds make 2 minutes, which at a `K` of
    // 4 gather 8 corpses, or 5 if `MaxCorpses` is 5.
    const double gathered = RoundHalfEven(_offlineTime / SecondsPerMinute) * row.K;
    const int corpses = ToInt(std::min<double>(gathered, row.MaxCorpses));
    return corpses == 0 ? 1 : corpses;
}

float CalculationComponent::TakeOfflineValue() {
    return std::exchange(_offlineValue, 0);
}

// Has to come before `TakeOfflineValue` or `PayOfflineEarnings`, since after either of them the
// bonus is a share of 0.
void CalculationComponent::PayOfflineBonus(float shares, GetCurrencyPlace place) {
    _game->AddCurrency(GameParamType::Soft, shares * _offlineValue, place);
}

float CalculationComponent::PayOfflineEarnings(int corpses) {
    // Declared first so that it is destroyed last, after the value has been taken and both
    // payments and the event are done.
    const SaveBatch batch(*_save);
    const float earned = TakeOfflineValue();
    _game->AddCurrency(GameParamType::Soft, earned, GetCurrencyPlace::Offline);
    if (corpses > 0) {
        _game->AddCorpsesAway(corpses);
    }
    Resolve<AppEventProvider>().TriggerEvent(AppEventType::Tasks, GameEvents::BuryCorpses, {corpses});
    return earned;
}

bool CalculationComponent::HasSave() const {
    return _save->IsSave();
}

// `_offlineTime` outlives a payment, so the value alone decides whether anything is owed.
OfflineEarningsData CalculationComponent::UnpaidEarnings() const {
    return _offlineValue > 0 ? OfflineEarningsData{_offlineValue, _offlineTime} : OfflineEarningsData{};
}

void CalculationComponent::SetUnpaidEarnings(const OfflineEarningsData& earnings) {
    _offlineValue = earnings.Soft;
    _offlineTime = earnings.Seconds;
}

void CalculationComponent::ApplyTimeAway(double seconds, double absence) {
    _progresses->ForEachProgress([this, seconds](GameProgress& timer) {
        if (CatchesUp(timer)) {
            timer.Tick(static_cast<float>(seconds));
        }
    });
    _timeline->UpdateOfflineTime(absence);
    CatchUpResearch();
    for (Boost& boost : _boosts->Boosts()) {
        boost.Update(static_cast<float>(seconds));
    }

    // Income is priced after the boosts above have moved on, so their state at the end of the
    // absence sets the rate for all of it. The cap limits only what is paid: ten hours away under
    // a two-hour cap earn two hours' income.
    const double paidSeconds =
        std::min<double>(seconds, _params->GetParamValue<GameSystem>(GameParamType::MaxOfflineTime));
    // Must precede the next statement, as it tests what was owed before this absence. With 100
    // owed for 3600 seconds, another 600 seconds worth 50 make 150 for 4200; with nothing owed,
    // the time starts afresh at 600.
    _offlineTime = _offlineValue > 0 ? _offlineTime + seconds : seconds;
    _offlineValue += GetIncomeByTime(paidSeconds) * _balance->DefaultBalance().OfflineIncomeCoeficent;
}

void CalculationComponent::CatchUpResearch() const {
    if (_catchUpResearch) {
        _catchUpResearch();
    }
}

// Store timers catch up only while the game is loading, not on a resume. Until `SetOwnClocks`
// supplies the test, no timer counts as a grave's.
bool CalculationComponent::CatchesUp(const GameProgress& timer) const {
    const bool isGrave = _isGrave && _isGrave(timer.Owner());
    return !isGrave && (_game->GameIsLoading() || !IsStoreTimer(timer.Type()));
}

} // namespace qa

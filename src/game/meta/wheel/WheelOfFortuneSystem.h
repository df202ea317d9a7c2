#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "engine/object/Object.h"
#include "game/data/balance/TaskRows.h"
#include "game/monetization/ads/PriceOrAd.h"
#include "game/save/GameRecords.h"

namespace qa {

class AdSystem;
class GameBalanceConfigs;
class GameProgress;
class GameProgressFactory;
class GameSystem;
class SaveSystem;

/// What a spin is paid with.
enum class WheelSpin { None, Free, Ad, Hard };

/// The wheel of fortune's rules and counters: free spins, then spins for an ad, in each period, and a spin for gems at
/// any time. A spin draws its sector at once and holds it until it is paid, and no other spin starts meanwhile, so that
/// each spin pays once. The spin is counted or charged only when it is paid, together with its sector, so a game that
/// ends while the wheel turns keeps what it had. Its window only turns the wheel to the sector drawn.
class WheelOfFortuneSystem : public Object {
public:
    /// Takes the period's timer, and starts a period unless one runs.
    void Init();

    /// The counters of the period, which the game file keeps.
    const WheelOfFortuneData& Data() const { return _data; }
    /// Takes the saved counters of the period.
    void LoadData(const WheelOfFortuneData& data);
    /// A new period: the counters start again.
    void ResetTimer();

    const std::vector<FortuneReward>& FortuneRewards() const;
    int HardPrice() const;
    float FortuneTime() const;
    int CountFree() const;
    /// -1 for no limit.
    int CountAds() const;
    int CountItems() const;
    /// The period's timer.
    GameProgress* Progress() const;
    bool HasFreeSpin() const;
    bool HasAdSpin() const;
    /// A sector is drawn and not yet paid.
    bool IsSpinning() const { return _currentConfig.has_value(); }
    /// What the spin drawn is paid with when it is paid; none while no spin waits.
    WheelSpin PendingSpin() const { return IsSpinning() ? _pending : WheelSpin::None; }
    /// The counters as the player sees them: a pressed spin is taken at once, though `Data` counts it only once it
    /// is paid.
    WheelOfFortuneData TakenData() const;

    /// Each starts a spin, if it may, and returns the place of the sector drawn: a free spin while the period has
    /// one, a spin for an ad that was watched while it has one of those, and a spin for the gems' price.
    std::optional<int> SpinFree();
    std::optional<int> SpinForAd();
    std::optional<int> SpinForHard();
    /// Counts or charges the spin and pays the sector drawn, once, and returns it; nothing when there are no longer
    /// gems enough for a spin for gems.
    std::optional<FortuneReward> Pay();

    /// Draws a row by its weight; 0 when none is drawn.
    static int GetRandomId(std::span<const FortuneReward> rows);

    Event<> OnChangeData;

private:
    /// A spin of those that the period counts, while it has one left.
    std::optional<int> SpinCounted(WheelSpin spin, bool isLeft);
    /// Draws the sector that the spin will pay.
    int Draw();

    Inject<AdSystem> _ads;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameProgressFactory> _progresses;
    Inject<GameSystem> _game;
    Inject<SaveSystem> _save;
    PriceOrAd _offer;

    WheelOfFortuneData _data;
    /// The sector drawn, until it is paid.
    std::optional<FortuneReward> _currentConfig;
    /// What the spin drawn is paid with.
    WheelSpin _pending = WheelSpin::None;
    /// Whether the period that runs counts the free or ad spin drawn: not when it was drawn in the period before.
    bool _pendingCounts = false;
};

} // namespace qa

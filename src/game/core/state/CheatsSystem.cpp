/*
 * Turns key presses into changes of speed, currencies and counters, and carries out the same
 * actions for the cheats window. `Tick` reads the keys in three groups, and only while the game
 * plays. Currency goes through `GameSystem`, which announces and saves it, while corpses and skill
 * tokens are changed directly on their values.
 */
#include "game/core/state/CheatsSystem.h"

#include <array>

#include "engine/scene/FrameClock.h"
#include "engine/ui/input/Input.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/save/SaveSystem.h"

namespace qa {

namespace {

constexpr float FastSpeed = 3;
constexpr float FastestSpeed = 10;
// More than is ever likely to be held: `SpendCurrency` takes at most the balance, so one press
// empties it.
constexpr float SoftTaken = 1e9;
constexpr float SmallGift = 10;
constexpr float BigGift = 1000;

// The counts match the thresholds of `Milestones` in `GameSystem.cpp`, so each key leads right to
// one of them.
constexpr std::array<std::pair<Key, float>, 6> CorpseCountKeys = {{
    {Key::Digit1, 5},
    {Key::Digit2, 1200},
    {Key::Digit3, 2000},
    {Key::Digit4, 3000},
    {Key::Digit5, 3500},
    {Key::Digit6, 5000},
}};

constexpr std::array PurchaseFlags = {
    GameFlag::InAppWasBought,     GameFlag::AllAdsRemoved,  GameFlag::ManagerIsBought,     GameFlag::MarketerIsBought,
    GameFlag::ResearcherIsBought, GameFlag::WorkerIsBought, GameFlag::StarterPackIsBought, GameFlag::FirstHardIsBought};

} // namespace

void CheatsSystem::Tick(float /*deltaTime*/) {
    if (!_game->GamePaused()) {
        ReadSpeedKeys();
        ReadCurrencyKeys();
        ReadCounterKeys();
    }
}

void CheatsSystem::CheckTimeScale(float value) {
    auto& clock = Resolve<FrameClock>();
    // At speed 3, asking for 10 first gives 1; only the next call gives 10.
    clock.SetTimeScale(clock.TimeScale() > 1 ? 1 : value);
}

void CheatsSystem::AddSoft() const {
    const float held = _params->GetParamValue<GameSystem>(GameParamType::Soft);
    // With 100 held this adds 210 and leaves 310. The fixed part makes it work from 0 as well.
    _game->AddCurrency(GameParamType::Soft, 2 * held + SmallGift, GetCurrencyPlace::Cheats);
}

void CheatsSystem::AddHard() const {
    _game->AddCurrency(GameParamType::Hard, BigGift, GetCurrencyPlace::Cheats);
}

void CheatsSystem::AddTokens() const {
    _game->AddCurrency(GameParamType::Tokens, BigGift, GetCurrencyPlace::Cheats);
}

void CheatsSystem::AddCorpses() const {
    GameParam& corpses = *_params->GetParam(*_game, GameParamType::Corpses);
    // The extra one gets the count off zero: 0 becomes 1, then 4, then 13.
    corpses.Change(2 * corpses.Value() + 1);
}

void CheatsSystem::AddSkillTokens() const {
    _params->GetParam(*_game, GameParamType::EventSkillTokens)->Change(SmallGift);
}

void CheatsSystem::RemoveAllPurchases() const {
    for (const GameFlag flag : PurchaseFlags) {
        _flags->Remove(flag);
    }
}

void CheatsSystem::RestorePurchases() const {
    // Empty until `SetStoreTools` is called, and calling an empty `std::function` throws.
    if (_restorePurchases) {
        _restorePurchases();
    }
}

void CheatsSystem::ShowAdDebugger() const {
    if (_showAdDebugger) {
        _showAdDebugger();
    }
}

void CheatsSystem::DeleteSave() {
    SaveSystem::DeleteSaveStatic(true);
}

void CheatsSystem::ReadSpeedKeys() const {
    if (_input->KeyWentDown(Key::P)) {
        // Any speed from 1 up stops, and a stopped game goes on at 1, not at its earlier fast
        // speed. The game state stays `Play`, so `GamePaused` does not block the second press.
        _clock->SetTimeScale(_clock->TimeScale() >= 1 ? 0 : 1);
    }
    if (_input->KeyWentDown(Key::F11)) {
        CheckTimeScale(FastSpeed);
    }
    if (_input->KeyWentDown(Key::F12)) {
        CheckTimeScale(FastestSpeed);
    }
}

void CheatsSystem::ReadCurrencyKeys() const {
    if (_input->KeyWentDown(Key::A)) {
        // Without an item the spending is left out of analytics.
        _game->SpendCurrency(GameParamType::Soft, SoftTaken, SpendCurrencyPlace::Cheats, SpendCurrencyItem::None);
    }
    if (_input->KeyWentDown(Key::S)) {
        AddSoft();
    }
    if (_input->KeyWentDown(Key::H)) {
        AddHard();
    }
    if (_input->KeyWentDown(Key::T)) {
        AddTokens();
    }
}

void CheatsSystem::ReadCounterKeys() const {
    if (_input->KeyWentDown(Key::C)) {
        AddCorpses();
    }
    for (const auto& [key, count] : CorpseCountKeys) {
        if (_input->KeyWentDown(key)) {
            _params->UpdateParamValue(*_game, GameParamType::Corpses, count);
        }
    }
    if (_input->KeyWentDown(Key::E)) {
        AddSkillTokens();
    }
}

} // namespace qa

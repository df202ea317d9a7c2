#pragma once

#include <functional>
#include <utility>

#include "engine/object/Inject.h"
#include "engine/object/Object.h"
#include "game/data/ITickableSystem.h"

namespace qa {

class FrameClock;
class GameFlags;
class GameParamFactory;
class GameSystem;
class Input;

/// The developer's keys. They are always read; whether keys reach the game at all is the app's business.
class CheatsSystem : public Object, public ITickableSystem {
public:
    void Tick(float deltaTime) override;

    /// Back to normal speed when the game runs fast, otherwise to `value`.
    static void CheckTimeScale(float value);

    // Shared with the cheats window.

    void AddSoft() const;
    void AddHard() const;
    void AddTokens() const;
    void AddCorpses() const;
    void AddSkillTokens() const;
    /// Drops the flags that purchases have set. What they paid out stays.
    void RemoveAllPurchases() const;
    /// Also closes the game, which would otherwise save again.
    static void DeleteSave();

    /// The store's restoring of purchases and the ad service's debugger. `GameInstaller`, which knows them, sets both.
    void SetStoreTools(std::function<void()> restorePurchases, std::function<void()> showAdDebugger) {
        _restorePurchases = std::move(restorePurchases);
        _showAdDebugger = std::move(showAdDebugger);
    }
    void RestorePurchases() const;
    void ShowAdDebugger() const;

private:
    void ReadSpeedKeys() const;
    void ReadCurrencyKeys() const;
    void ReadCounterKeys() const;

    Inject<FrameClock> _clock;
    Inject<GameFlags> _flags;
    Inject<GameParamFactory> _params;
    Inject<GameSystem> _game;
    Inject<Input> _input;
    std::function<void()> _restorePurchases;
    std::function<void()> _showAdDebugger;
};

} // namespace qa

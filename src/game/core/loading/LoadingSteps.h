#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/object/Inject.h"
#include "game/core/loading/BaseComponent.h"

// The small steps of the loading chains. `LoadingSystem` puts them in order.

namespace qa {

class GameBalanceConfigs;
class GameParamFactory;
class GameSystem;
class LevelSystem;
class LoadingSystem;
class SaveSystem;
class TimelineSystem;

/// A step whose work is done by the systems: `GameInstaller`, which lists them all, adds what each does, in order.
class SystemsStep : public BaseComponent {
public:
    /// Comes after the work added before it.
    void Add(std::function<void()> work) { _work.push_back(std::move(work)); }

protected:
    void DoWork() const;

private:
    std::vector<std::function<void()>> _work;
};

/// Calls each system's `Init`, once the balance is chosen and before any save is read.
class InitGameSystems : public SystemsStep {
public:
    void Start() override;
};

/// Asks for the permission to post notifications, without waiting for the answer.
class AndroidNotificationInit : public BaseComponent {
public:
    void Start() override;
};

/// The place for a store's version check. There is none to make.
class UpdateVersionComponent : public BaseComponent {
public:
    void Start() override { End(); }
};

/// The place for signing in to a store's game services. There are none.
class GameServicesComponent : public BaseComponent {
public:
    void Start() override { End(); }
};

class SaveMainLoaderComponent : public BaseComponent {
public:
    void Start() override;

private:
    Inject<SaveSystem> _save;
};

/// The windows and the feedback of the interface set themselves up.
class InitGameUI : public SystemsStep {
public:
    void Start() override;
};

/// Ends when the current location's level has been spawned.
class LevelLoaderComponent : public BaseComponent {
public:
    void Start() override;

private:
    void OnLoadedLevel();

    Inject<GameSystem> _game;
    Inject<LevelSystem> _levels;
};

class SaveGameLoaderComponent : public BaseComponent {
public:
    void Start() override;

private:
    Inject<SaveSystem> _save;
    Inject<TimelineSystem> _timeline;
};

class SaveLevelLoaderComponent : public BaseComponent {
public:
    void Start() override;

    /// The level's save has been applied. Raised after `OnEnd`.
    Event<> OnSaveLevelLoaded;

private:
    Inject<SaveSystem> _save;
};

/// Does nothing itself: systems finish their set-up of a loaded level on its `OnEnd`.
class InitAfterLoadingComponent : public BaseComponent {
public:
    void Start() override;
};

/// The last step of every chain.
class EndLoadingComponent : public SystemsStep {
public:
    void Start() override;
};

/// Saves the location that the player leaves, and destroys its level.
class DestroyLevelComponent : public BaseComponent {
public:
    void Start() override;

private:
    Inject<LevelSystem> _levels;
    Inject<SaveSystem> _save;
};

/// Makes the location that the move leads to the current one.
class SetLevelParamComponent : public BaseComponent {
public:
    void Start() override;

private:
    Inject<GameParamFactory> _params;
    Inject<LoadingSystem> _loading;
    Inject<SaveSystem> _save;
};

/// Forgets what belongs to the location that was left. The new location's saves then bring back what they hold.
/// The currencies and counters start again here; then each system forgets its share.
class ResetGamedataComponent : public SystemsStep {
public:
    void Start() override;

private:
    Inject<GameBalanceConfigs> _balance;
    Inject<GameParamFactory> _params;
};

class InitCorpseFactory : public SystemsStep {
public:
    void Start() override;
};

} // namespace qa

#pragma once

#include <vector>

#include "engine/object/Inject.h"
#include "engine/object/Object.h"

namespace qa {

class AdSystem;
class CalculationComponent;
class ConnectionSystem;
class Container;
class Files;
class FrameClock;
class GameSystem;
class ITickableSystem;
class LoadingSystem;
class PushNotificationSystem;
class SaveSystem;
class Tweens;

/// Puts the game together and drives it. It is the one place that lists the systems, and that says in which order they
/// tick and hear of levels and game events.
class GameInstaller : public Object {
public:
    /// Binds the systems, builds the scene and connects them. Throws for broken content.
    void InstallBindings(Container& services);

    /// The game's share of one step. The first one starts loading the game.
    void Tick();
    /// The app goes to the background, or comes back.
    void OnApplicationPause(bool pause);

private:
    void Initialize();
    /// Notes how far the game has been played, and treats a leap of the clock as a stay in the background.
    void FollowWallClock();
    void Pause();
    void Resume();

    Inject<AdSystem> _adSystem;
    Inject<CalculationComponent> _calculation;
    Inject<ConnectionSystem> _connection;
    Inject<Files> _files;
    Inject<FrameClock> _clock;
    Inject<GameSystem> _game;
    Inject<LoadingSystem> _loading;
    Inject<PushNotificationSystem> _notifications;
    Inject<SaveSystem> _save;
    Inject<Tweens> _tweens;

    std::vector<ITickableSystem*> _tickSystems;
    bool _inited = false;
};

} // namespace qa

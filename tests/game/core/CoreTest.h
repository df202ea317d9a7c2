#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/balance/BalanceConfig.h"
#include "game/save/LevelInfoData.h"
#include "support/GameTest.h"

namespace qa {

/// Owns values, timers and delegates on a test's behalf.
struct TestOwner : Object, IGameParam, IGameProgress {};

/// The real game with a balance that the test may edit, two bare locations more, and a record of the game events.
class CoreTest : public GameTest {
protected:
    static constexpr LevelInfoData Village{92, LevelType::Main};
    static constexpr LevelInfoData Fair{192, LevelType::LongTimeEvent};
    static constexpr double Hour = 3600;

    /// Launches the game, and runs the first step of its loading.
    void Prepare();
    /// The same, then plays until it has loaded.
    void Begin();
    /// Plays until the running chain is over.
    void FinishChain();
    void MoveTo(LevelInfoData level);
    /// Goes to the background for that long, and plays until the game has resumed.
    void Absent(double seconds);

    static GameParam& Param(GameParamType type);
    static float Value(GameParamType type) { return Param(type).Value(); }

    /// A component in the scene that outlives the level.
    template <class T>
    static T& Spawn() {
        return Resolve<Scene>().Root().AddChild("Spawned").Add<T>();
    }

    /// Without it the welcome offer, which would greet every start, is taken out of the balance.
    bool _welcomeOffer = false;
    /// Without it the daily quests, which count and report nearly every game event, are taken out of the balance.
    bool _dailyQuests = false;
    /// Without it the daily gifts, whose window greets the first start of each day, are taken out of the balance.
    bool _dailyRewards = false;
    /// Applied at each launch.
    std::function<void(BalanceConfig&)> _editBalance = [](BalanceConfig& /*balance*/) {};
    /// What was sent on each channel, as "Name [arguments]".
    std::vector<std::string> _analytics;
    std::vector<std::string> _tasks;
    TestOwner _owner;

    Inject<GameFlags> _flags;
    Inject<GameParamFactory> _params;
    Inject<GameProgressFactory> _timers;
    Inject<GameSystem> _system;
};

} // namespace qa

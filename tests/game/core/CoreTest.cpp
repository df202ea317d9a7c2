/*
 * Brings the real game to a known state for the tests derived from this fixture and drives its
 * chains to their end. Prepare launches, adds the test locations, trims the balance and starts
 * recording; Begin then plays on until loading is over. Edits to the balance therefore take effect
 * before the rest of the loading reads it.
 */
#include "game/core/CoreTest.h"

#include "engine/content/ContentLibrary.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/GameBalanceConfigs.h"

namespace qa {

namespace {

// Level 93 has no LevelView on purpose: a test needs a level that is found but cannot be spawned.
constexpr std::string_view Levels = R"(<content>
  <node id="Levels/Level 92"><LevelView location="92" levelName="Village"/></node>
  <node id="Levels/Level 192"><LevelView location="192" type="LongTimeEvent" levelName="Fair"/></node>
  <node id="Levels/Level 93"/>
</content>)";

void Record(AppEventType channel, TestOwner& owner, std::vector<std::string>& lines) {
    Resolve<AppEventProvider>().Channel(channel) += {&owner, [&lines](GameEvents event, const Arguments& arguments) {
                                                         lines.push_back(EnumName(event) + " " + arguments.ToString());
                                                     }};
}

} // namespace

void CoreTest::Prepare() {
    Launch();
    Resolve<ContentLibrary>().AddText(Levels, "test-levels.xml");
    BalanceConfig& balance = Resolve<GameBalanceConfigs>().EditBalance();
    if (!_welcomeOffer) {
        std::erase_if(balance.Offers, [](const OfferConfig& offer) { return offer.Id == OfferIds::StarterPack; });
    }
    if (!_dailyQuests) {
        balance.DailyQuests.clear();
    }
    if (!_dailyRewards) {
        balance.DailyRewards.clear();
    }
    // The test's own edit comes after the removals, so it can put entries back.
    _editBalance(balance);
    Record(AppEventType::Analytics, _owner, _analytics);
    Record(AppEventType::Tasks, _owner, _tasks);
}

void CoreTest::Begin() {
    Prepare();
    PlayUntilLoaded();
}

void CoreTest::FinishChain() {
    // The budget of steps turns an endless chain into a failure instead of a hang.
    for (auto left = StepsIn(10); _system->GamePaused(); --left) {
        ASSERT_GT(left, 0) << "the chain never ends";
        Step();
    }
}

void CoreTest::MoveTo(LevelInfoData level) {
    Resolve<LoadingSystem>().LoadNextLevel(level);
    FinishChain();
}

void CoreTest::Absent(double seconds) {
    Away(seconds);
    FinishChain();
}

GameParam& CoreTest::Param(GameParamType type) {
    return *Resolve<GameParamFactory>().GetParam<GameSystem>(type);
}

} // namespace qa

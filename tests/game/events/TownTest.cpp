/*
 * Builds the small town that the event tests share and gives them a way to wait in game time. The
 * constructor only stores an edit of the balance; the level and the prices come in when the game
 * is launched, so a derived fixture can still wrap that edit.
 */
#include "game/events/TownTest.h"

#include <stdexcept>

#include "engine/content/ContentLibrary.h"
#include "game/core/levels/LevelSystem.h"
#include "game/world/LevelView.h"

namespace qa {

namespace {

// The repeat counts from 0 and gives Spot0, Spot1 and Spot2 at x = 0, 3 and 6. Open, Ruin and Site
// are the nodes that the hospital's view names in its attributes.
constexpr std::string_view Level = R"xml(<content>
  <node id="Levels/Level 97">
    <LevelView location="97" levelName="Heath" backgroundCars="2" backgroundCharacters="0"/>
    <NavMeshSurface agentType="Walker"/>
    <NavMeshSurface agentType="Vehicle"/>
    <NavArea for="Walker, Vehicle" size="40 1 40"/>
    <repeat count="3">
      <node use="Town/Incident" name="Spot$i" pos="$(i * 3) 0 10"/>
    </repeat>
    <node name="Hospital" pos="-6 0 10">
      <MapEventPointView point="7" assets="Open" trash="Ruin" build="Site"/>
      <node name="Open"/>
      <node name="Ruin"/>
      <node name="Site"/>
    </node>
    <node use="Points/Point" name="Near" pos="1 0 -6"/>
    <node use="Points/Point" name="Far" pos="1 0 5"/>
    <node use="Rooms/Door" name="Gate" pos="1 0 0"/>
  </node>
</content>)xml";

} // namespace

TownTest::TownTest() {
    Set("SkipTutorial", "true");
    _editBalance = [](BalanceConfig& balance) {
        Resolve<ContentLibrary>().AddText(Level, "heath.xml");
        // Far longer than the few minutes a test plays, so no corpse of this timer mixes with
        // those a test counts.
        balance.CorpseSpawnPeriod = 24 * Hour;
        balance.CorpseCount = 2;
        balance.SecondRespawnBus = 20;
        balance.MinVisitorBus = 2;
        balance.MaxVisitorBus = 5;
        // The first is another location's, and must lose to the second.
        for (const auto& [region, price] : {std::pair(1, 1.0F), std::pair(Heath.Id, 50.0F)}) {
            MapEventPointConfig& row = balance.MapEventPoints.emplace_back();
            row.Region = region;
            row.Id = 7;
            row.Price = price;
            row.BuildingTime = 100;
            row.CycleDelay = 10;
            row.Cap = 2;
        }
    };
}

// Searches the current level on each call. A reference kept across MoveTo or a new Begin belongs
// to the level before.
Node& TownTest::At(std::string_view path) {
    return *Handle<Node>(Resolve<LevelSystem>().CurrentLevel()->GetNode().Find(path));
}

// Asks before the first step, so a condition that holds already gives 0. The result is a whole
// number of steps: half a second is 30 of them.
double TownTest::PlayUntil(const std::function<bool()>& holds, double limit) {
    constexpr double Step = 1.0 / 60;
    double seconds = 0;
    for (; !holds(); seconds += Step) {
        if (seconds > limit) {
            throw std::runtime_error("what the test waits for has not happened");
        }
        Play(Step);
    }
    return seconds;
}

} // namespace qa

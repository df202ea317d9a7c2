/*
 * Works the map windows of a running game: one test moves to another location, two unlock a point
 * on the map. Show opens a window afresh, taps and scripts act on it, and the results are read
 * from nodes, parameters and analytics lines. Balance edits come first, then Begin, then the
 * parameters, with Corpses set just below or right on a threshold.
 */
#include "engine/ui/text/Text.h"
#include "game/data/text/PrettyPrint.h"
#include "game/events/TownTest.h"
#include "game/events/map/MapEventPointView.h"
#include "game/progression/maps/ConfirmChangeLocationWindow.h"
#include "game/progression/maps/LocationsWindow.h"
#include "game/progression/maps/MapsWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {
namespace {

using enum GameParamType;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class MapsTest : public TownTest {
protected:
    template <class T>
    Node& Show(const Arguments& arguments = {}) {
        // Windows left from an earlier step are closed first, and a second of play on either side
        // lets the closing and the opening run before nodes are read.
        Resolve<WindowsSystem>().CloseAllWindows();
        Play(1);
        Node& window = Resolve<WindowsSystem>().OpenWindow<T>(arguments)->GetNode();
        Play(1);
        return window;
    }

    static bool IsShown(Node& root, std::string_view part, std::string_view path) {
        // Map1, Map2 and Map3 each have a Relocate node, so the part is found first and the path
        // only inside it.
        return root.Find(part)->Find(path)->IsActive();
    }

    static MapEventPointView& Hospital() { return *At("Hospital").Get<MapEventPointView>(); }

    void EditBalance(const std::function<void(BalanceConfig&)>& edit) {
        // The earlier hook is copied into the new one and runs first, so edits stack and the
        // latest wins. Without the copy, the lambda would end up calling itself.
        _editBalance = [edit, base = _editBalance](BalanceConfig& balance) {
            base(balance);
            edit(balance);
        };
    }
};

TEST_F(MapsTest, RelocationIsOfferedFromTheThresholdOnAndSpendsNothing) {
    EditBalance([](BalanceConfig& balance) { balance.MapConfigs.at(1).Corpse = 700; });
    Begin();
    Param(Corpses).SetValue(699);
    EXPECT_FALSE(IsShown(Show<MapsWindow>(), "Map2", "Relocate"));
    Param(Corpses).SetValue(700);
    Node& maps = Show<MapsWindow>();
    EXPECT_TRUE(IsShown(maps, "Map2", "Relocate"));
    EXPECT_FALSE(IsShown(maps, "Map1", "Relocate") || IsShown(maps, "Map3", "Relocate"));
    RunScript("tap Relocate\nwait-for Confirm 1");

    Show<ConfirmChangeLocationWindow>({Village.Id});
    Tap("Confirm");
    FinishChain();
    EXPECT_EQ(_system->MapId(), Village.Id);
    // Corpses are only compared with the 700, not paid: the count is still whole after the move.
    EXPECT_EQ(Value(Corpses), 700);
    EXPECT_THAT(_analytics, Contains(StartsWith("LevelFinish [1, ")).Times(1));
    RunScript("wait-for MapButtons 2");

    // The same label says both.
    const auto status = [&] { return Show<MapsWindow>().Find("Map1")->Find("Here/Label")->Get<Text>()->GetText(); };
    EXPECT_EQ(status(), PrettyPrint::ToLocalized("LOCATION_COMPLETED"));
    MoveTo(FirstLocation);
    EXPECT_EQ(status(), PrettyPrint::ToLocalized("YOU_HERE"));
}

TEST_F(MapsTest, APointIsUnlockedAtItsThresholdAndHurriedWithAnAdOrGems) {
    EditBalance([](BalanceConfig& balance) { balance.ReduceImprovementTime = 30; });
    Begin();
    MoveTo(Heath);
    Param(Corpses).SetValue(49);
    Node& window = Show<LocationsWindow>();
    EXPECT_FALSE(window.Find("Point2")->IsActive());
    Tap("Unlock");
    EXPECT_THAT(RunScript("dump"), HasSubstr(PrettyPrint::ToLocalized("PLAY_TO_UNLOCK")));
    EXPECT_FALSE(Hospital().Timer()->IsActive());

    Param(Corpses).SetValue(50);
    Param(AdTickets).SetValue(1);
    Param(Hard).SetValue(100);
    RunScript("tap Unlock\nwait 0.5\ntap WatchAd\nwait 0.5");
    // The timer counts up: 30 seconds from the ad and about 1 from the two waits of 0.5 make 31.
    EXPECT_NEAR(Hospital().Timer()->CurrentValue(), 31, 1);
    EXPECT_TRUE(IsShown(window, "Point1", "Building") && !IsShown(window, "Point1", "Offer"));

    Tap("PayHard");
    EXPECT_TRUE(Hospital().IsBought());
    EXPECT_LT(Value(Hard), 100);
    EXPECT_EQ(Value(Corpses), 50);
    EXPECT_TRUE(IsShown(window, "Point1", "Info") && !IsShown(window, "Point1", "Building"));

    Play(11);
    EXPECT_THAT(window.Find("Total/Label")->Get<Text>()->GetText(), HasSubstr(": 1"));
    EXPECT_THAT(window.Find("Point1")->Find("Waiting")->Get<Text>()->GetText(), HasSubstr(": 1/2"));
}

TEST_F(MapsTest, APointWithoutBuildingTimeIsBoughtAtOnceEvenWithNoBuilderFree) {
    // Only the last row loses its building time, and the check is on Hospital, so that row has to
    // be the hospital's.
    EditBalance([](BalanceConfig& balance) { balance.MapEventPoints.back().BuildingTime = 0; });
    Begin();
    MoveTo(Heath);
    Param(Corpses).SetValue(50);
    Param(MaxWorkers).SetValue(0);
    Show<LocationsWindow>();
    Tap("Unlock");
    EXPECT_TRUE(Hospital().IsBought());
}

} // namespace
} // namespace qa

/*
 * Runs the room checker over a yard with a corpse porter room added to its balance and its level,
 * and expects a line for each gap. The fixture's SetUp has already entered the plain yard, so the
 * test swaps the balance edit and enters again before it checks the current level.
 */
#include <gmock/gmock.h>

#include "check-content/Mistakes.h"
#include "check-content/RoomChecks.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Templates.h"
#include "game/core/levels/LevelSystem.h"
#include "game/world/LevelView.h"
#include "game/world/WorldTest.h"

namespace qa {
namespace {

using RoomChecksTest = WorldTest;
using testing::HasSubstr;

TEST_F(RoomChecksTest, RefusesRoomsThatCouldNotBePlayedToTheEnd) {
    // The capture copies the old edit before the assignment replaces it, so the yard's own rooms
    // are still added first.
    _editBalance = [edit = _editBalance](BalanceConfig& balance) {
        edit(balance);
        Resolve<ContentLibrary>().AddText(R"xml(<content><node id="Porters" use="Rooms/Room" type="CorpsePorter">
            <in path="Built"><repeat count="2"><node use="Rooms/Item" room="CorpsePorter" item="$(i + 1)"/></repeat></in>
        </node></content>)xml",
                                          "porters.xml");
        AddRoom(balance, RoomType::CorpsePorter, 0);
        AddItem(balance, RoomType::CorpsePorter, 1, 1).Seats = 3;
        // Item 1 starts at level 1 and item 2 at 0, so only the first one's 3 seats come with the
        // room, not 7.
        AddItem(balance, RoomType::CorpsePorter, 2, 0).Seats = 4;
    };
    EnterYard();
    Resolve<Templates>().Instantiate("Porters", &Resolve<LevelSystem>().CurrentLevel()->GetNode());
    Mistakes mistakes;
    CheckRooms(*Resolve<LevelSystem>().CurrentLevel(), mistakes);
    EXPECT_THAT(
        mistakes.Lines(),
        testing::IsSupersetOf({HasSubstr("Hall: needs a soft item with RequiredLevel 3"),
                               HasSubstr("Hall: CycleDelay must exceed"), HasSubstr("Hall: needs a CameraFocus"),
                               HasSubstr("Farewell: needs a WorkPlace"), HasSubstr("Cemetery: needs items 1"),
                               HasSubstr("Cemetery: a grave's CycleDelay"),
                               HasSubstr("CorpsePorter: the items that come with the room bring 3 porters")}));
}

} // namespace
} // namespace qa

#include <gmock/gmock.h>

#include "check-content/Mistakes.h"
#include "check-content/RoomChecks.h"
#include "game/core/levels/LevelSystem.h"
#include "game/world/WorldTest.h"

namespace qa {
namespace {

using RoomChecksTest = WorldTest;
using testing::HasSubstr;

TEST_F(RoomChecksTest, RefusesRoomsThatCouldNotBePlayedToTheEnd) {
    Mistakes mistakes;
    CheckRooms(*Resolve<LevelSystem>().CurrentLevel(), mistakes);
    EXPECT_THAT(
        mistakes.Lines(),
        testing::IsSupersetOf({HasSubstr("Hall: needs a soft item with RequiredLevel 3"),
                               HasSubstr("Hall: CycleDelay must exceed"), HasSubstr("Hall: needs a CameraFocus"),
                               HasSubstr("Farewell: needs a WorkPlace"), HasSubstr("Cemetery: needs items 1"),
                               HasSubstr("Cemetery: a grave's CycleDelay")}));
}

} // namespace
} // namespace qa

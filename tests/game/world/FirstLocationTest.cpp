/*
 * Plays the first location through real touches and upgrades, and checks which windows open, how
 * many staff a room gets and what the statistics show. SetUp does nothing, so that a test can
 * change the balance before it calls Begin, which starts the game. Begin keeps the edit that is
 * set by then and runs it ahead of its own, so a test's edit has to be in place first.
 */
#include "engine/ui/input/Input.h"
#include "game/characters/CharactersFactory.h"
#include "game/core/state/GameSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/rooms/CemeteryWindow.h"
#include "game/ui/rooms/NewBuildingWindow.h"
#include "game/ui/rooms/RoomInfoWindow.h"
#include "game/ui/rooms/StatisticWindow.h"
#include "game/world/WorldTest.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/camera/InputSystem.h"

namespace qa {
namespace {

using enum RoomType;

/// The first location as a player finds it.
class FirstLocationTest : public WorldTest {
protected:
    void SetUp() override {}

    /// Without the tutorial's steps, which would hold every touch.
    void Begin(bool skipTutorial) {
        Set("SkipTutorial", skipTutorial ? "true" : "false");
        // The earlier edit is copied into the lambda before the member is replaced. A second Begin
        // in one test wraps the first one's edit, which only clears the tutorial once more.
        _editBalance = [edit = _editBalance](BalanceConfig& balance) {
            edit(balance);
            balance.Tutorial.clear();
        };
        CoreTest::Begin();
        Play(1);
    }

    /// Touches that point of the level for that long, with the camera over it.
    template <class Window>
    bool Opens(Vec3 point, double seconds) {
        auto& windows = Resolve<WindowsSystem>();
        windows.CloseAllWindows();
        Play(1);
        // The camera has to move before PixelOf is asked, because the pixel that shows the point
        // depends on where the camera stands.
        _camera->MoveTo(point);
        auto& fingers = Resolve<Input>();
        fingers.FingerDown(0, PixelOf(point));
        Play(seconds);
        fingers.FingerUp(0, PixelOf(point));
        Play(0.5);
        return windows.GetWindow<Window>()->IsOpened();
    }

    RoomItemView& FirstPlotForSale() const {
        // Items 1 and 2 of the cemetery are its staff, so the plots start at 3. The search has no
        // upper end and needs a plot at level 0 to stop.
        for (int id = 3;; ++id) {
            if (Item(Cemetery, id).Level() == 0) {
                return Item(Cemetery, id);
            }
        }
    }

    static int Crew(RoomType room) {
        return Resolve<CharactersFactory>().GetCharactersCount(room, CharacterType::Default);
    }
};

TEST_F(FirstLocationTest, ATouchOpensOnlyWhatIsUnlocked) {
    for (const bool unlocked : {false, true}) {
        Begin(unlocked);
        constexpr double TapSeconds = 0.1;
        constexpr double HoldSeconds = 0.6;
        EXPECT_TRUE(Opens<RoomInfoWindow>(Room(Garage).GetNode().Position(), TapSeconds)) << unlocked;
        EXPECT_EQ(Opens<NewBuildingWindow>(Room(Farewell).GetNode().Position(), TapSeconds), unlocked);
        const Vec3 plot = FirstPlotForSale().GetNode().Position();
        // The same plot is held for 0.6 seconds and then tapped for 0.1: neither may get round the
        // lock, and both open the window once it is lifted.
        EXPECT_EQ(Opens<CemeteryWindow>(plot, HoldSeconds), unlocked);
        EXPECT_EQ(Opens<CemeteryWindow>(plot, TapSeconds), unlocked);
    }
}

TEST_F(FirstLocationTest, ARoomThatGoesUpBringsNoSecondCrewForItsFirstItems) {
    // The first table cannot be raised, so it is still at level 1 when the room goes up.
    _editBalance = [](BalanceConfig& balance) {
        std::ranges::find_if(balance.Items, [](const RoomItemConfig& row) {
            return row.RoomType == Embalming && row.ItemId == 1;
        })->Cap = 1;
    };
    Begin(true);
    Param(GameParamType::Soft).SetValue(1e7F);
    ASSERT_EQ(Crew(Embalming), 1);
    // Table 1 has a cap of 1 and stays there while the other items of the first level go up to
    // theirs, so the room's upgrade meets one item that is still at level 1.
    for (RoomItemView* item : _rooms->GetRoomItems(Embalming)) {
        if (item->Config().RequiredLevel == 1 && !item->Config().BoughtForHard) {
            item->Upgrade(true, false, item->Config().Cap);
        }
    }
    RoomView& room = Room(Embalming);
    ASSERT_TRUE(room.StartUpgrade());
    Play(room.Config().TimerLevel2 + 1);
    room.Upgrade();
    Play(1);
    EXPECT_EQ(room.Level(), 2);
    EXPECT_EQ(Crew(Embalming), 1);

    Item(Embalming, 5).Upgrade(false, false, 1);
    EXPECT_EQ(Crew(Embalming), 2) << "a table of the new level brings its own";
}

TEST_F(FirstLocationTest, TheStatisticsGiveTheIncomeAMinuteButTheCemeteryStaffsAsItIs) {
    Begin(true);
    Resolve<WindowsSystem>().OpenWindow<StatisticWindow>();
    Play(1);
    const auto rate = [](float amount) {
        return fmt::format("+{}/{}", PrettyPrint::ToFormattedString(amount), PrettyPrint::ToLocalized("MIN"));
    };
    const float staff = Item(Cemetery, 1).GetParamLevelValue(GameParamType::Income, false) +
                        Item(Cemetery, 2).GetParamLevelValue(GameParamType::Income, false);
    ASSERT_GT(staff, 0);
    const std::string shown = RunScript("dump");
    // Income() is doubled to make a minute of it, so 50 would show as 100, while the sum for the
    // staff goes in undoubled.
    EXPECT_THAT(shown, testing::HasSubstr(rate(2 * _system->Income())));
    EXPECT_THAT(shown, testing::HasSubstr(rate(staff)));
}

} // namespace
} // namespace qa

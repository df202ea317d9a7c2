/*
 * Pins down how WindowsSystem opens, queues, covers and closes windows, with small probe windows
 * in place of most of the game's own. SetUp hands the Widgets markup to BeginWith, which splices
 * it into a copy of windows.xml and starts the game with its windows closed. The tests then open
 * probes by type, advance time and read the outcome from IsOpened, IsClosed and the numbers in
 * Openings. A null from OpenWindow means that the request was refused, while a window that merely
 * waits in the queue is still returned. Closing is animated, so most checks after a Close need
 * time played first.
 */
#include "engine/render/Camera.h"
#include "engine/scene/FrameClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "game/progression/improvements/BuyImprovementWindow.h"
#include "game/progression/improvements/ImprovementItem.h"
#include "game/progression/improvements/ImprovementsSystem.h"
#include "game/ui/WindowsTest.h"
#include "game/ui/framework/hud/CurrencyWindow.h"
#include "game/ui/framework/hud/MainWindow.h"
#include "game/ui/framework/windows/WindowTabView.h"
#include "game/world/camera/GameCamera.h"

namespace qa {
namespace {

/// Notes the number that it is opened with each time, -1 for none.
struct Probe : BaseWindow {
    // Notes the number before the base class acts, so Openings shows which calls reached the
    // window and in what order. A request that is still queued leaves no entry until its turn
    // comes.
    void Open(const Arguments& arguments) override {
        Openings.push_back(arguments.Get<int>(0).value_or(-1));
        BaseWindow::Open(arguments);
    }
    std::vector<int> Openings;
};
// Windows are looked up by type, so each behaviour needs a type of its own; the differences lie in
// the attributes that Widgets gives them.
struct First : Probe {};
struct Second : Probe {};
struct Over : Probe {};
struct Alone : Probe {};
struct Local : Probe {};
struct Faded : Probe {};
struct Cover : Probe {};
// Has the same attributes as Over in the markup, so a difference between the two in a test comes
// from IsSideWindow.
struct Aside : Probe {
    bool IsSideWindow() const override { return true; }
};
QA_COMPONENT(First);
QA_COMPONENT(Second);
QA_COMPONENT(Over);
QA_COMPONENT(Alone);
QA_COMPONENT(Local);
QA_COMPONENT(Faded);
QA_COMPONENT(Cover);
QA_COMPONENT(Aside);

using ::testing::ElementsAre;

class WindowsSystemTest : public WindowsTest {
protected:
    void SetUp() override { BeginWith(std::string(Widgets), _screen); }

    // First can be swiped shut and holds a list 600 high with 2000 of content, which leaves 1400
    // to scroll. Second has two tabs, Employees being the first. Local stands on two widgets,
    // AtHome and AtTheFair, so that the location decides which one an opening by type gets. Over,
    // Aside and Faded lie over the stack without joining it, and Alone does neither.
    static constexpr std::string_view Widgets = R"(
          <widget use="Kit/Sheet" name="First" height="1200"><First isVerticalClosing="true"/><in path="Content">
            <widget use="Kit/ScrollList" name="List" size="0 600"><in path="Items"><widget size="0 2000"/></in></widget>
          </in></widget>
          <widget use="Kit/Window" name="Second"><Second/><in path="Content">
            <widget name="Staff"/><widget name="Money"/>
            <widget use="Kit/TabBar">
              <widget use="Kit/Tab" name="StaffTab" type="Employees" container="../../Staff"/>
              <widget use="Kit/Tab" name="MoneyTab" type="Economy" container="../../Money"/>
            </widget>
          </in></widget>
          <widget use="Kit/Window" name="Over"><Over addToOpenedStack="false" toOpenedOverStack="true"/></widget>
          <widget use="Kit/Window" name="Aside"><Aside addToOpenedStack="false" toOpenedOverStack="true"/></widget>
          <widget use="Kit/Window" name="Alone"><Alone addToOpenedStack="false"/></widget>
          <widget use="Kit/Window" name="Cover"><Cover renderUiOnly="true"/></widget>
          <widget name="Faded" size="400 400"><Faded addToOpenedStack="false" toOpenedOverStack="true"/>
            <Image color="uiCream"/><AlphaGuiAnimation/></widget>
          <widget name="AtHome"><Local isShowInAllEventLocation="false" addToOpenedStack="false" toOpenedOverStack="true"/></widget>
          <widget name="AtTheFair"><Local isShowInAllMainLocation="false" isShowInAllEventLocation="false"
                                          isShowInConcreteLocation="192"/></widget>)";

    // SetUp reads this, so a derived fixture must change it in its constructor; later it has no
    // effect on the screen.
    glm::ivec2 _screen{1240, 2204};

    template <class T>
    T& Get() {
        // Gives the window whether it is open or not, which lets a test subscribe to it before its
        // first opening.
        return *_windows->GetWindow<T>();
    }

    // Both halves matter: the HUD can be active under a dialog, and during the pause between two
    // stacked windows no dialog may be visible although one still counts as opened.
    bool HudIsBack() { return Get<MainWindow>().GetNode().IsActive() && !_windows->IsWindowOpened(); }

    // The second played after the drag lets the window either finish closing or slide back to its
    // place.
    void SwipeDown(float fromY, float distance) {
        Drag({300, fromY}, {300, fromY + distance});
        Play(1);
    }
};

TEST_F(WindowsSystemTest, AWindowScalesInAndOutAlsoInAPause) {
    // With game time stopped the animations below must still run, so they can't depend on the
    // scaled clock.
    Resolve<FrameClock>().SetTimeScale(0);
    int opened = 0;
    int closed = 0;
    Get<First>().Opened += {&_owner, [&] { ++opened; }};
    Get<First>().Closed += {&_owner, [&] { ++closed; }};
    const Node& body = _windows->OpenWindow<First>()->WindowRect()->GetNode();
    EXPECT_FLOAT_EQ(body.LocalScale().x, 0.7F);
    // The opening takes 24 steps from scale 0.7 to 1: after 23 the Opened event is still due, and
    // the next step raises it.
    Step(23);
    EXPECT_EQ(opened, 0);
    Step();
    EXPECT_FLOAT_EQ(body.LocalScale().x, 1);

    Get<First>().Close();
    // Closing is half as long, 12 steps, and ends at 0.85 rather than 0.7. The body is switched
    // off in the same step that reaches that scale.
    Step(11);
    EXPECT_TRUE(body.IsActive());
    Step();
    EXPECT_FLOAT_EQ(body.LocalScale().x, 0.85F);
    EXPECT_FALSE(body.IsActive());

    // Opened again while it fades, it stays.
    Get<First>().Open({});
    Get<First>().Close();
    Step(5);
    Get<First>().Open({});
    Play(1);
    EXPECT_TRUE(body.IsActive());
    // Three openings but two announcements, because the second was closed before it could finish.
    // Likewise the second closing was cut off after 5 steps, so Closed was raised once.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 1);
}

TEST_F(WindowsSystemTest, AFadeCutShortByAnOpeningNeverHidesTheWindow) {
    Faded& window = Get<Faded>();
    window.Open({});
    Play(1);
    window.Close();
    // Five steps leave the fade unfinished. Its end must be cancelled by the next opening, or it
    // would switch the node off later, and the alpha must climb back to 1.
    Step(5);
    window.Open({});
    Play(1);
    EXPECT_TRUE(window.IsOpened() && window.GetNode().IsActive());
    EXPECT_FLOAT_EQ(Part<Image>("Faded").GetColor().a, 1);
}

TEST_F(WindowsSystemTest, OnlyADialogThatComesOrGoesSoundsSo) {
    int sounds = 0;
    Resolve<SoundEvents>().SoundEvent +=
        {&_owner, [&](GameSoundType type) { sounds += type == GameSoundType::Window; }};
    _windows->OpenWindow<First>();
    Play(1);
    Get<First>().Close();
    Play(1);
    EXPECT_TRUE(HudIsBack());
    // The move closes and reopens the HUD, which must stay silent: the count remains 2, one for
    // First opening and one for it closing. Closing First again while it is closed adds nothing
    // either.
    MoveTo(Village);
    Play(1);
    EXPECT_EQ(sounds, 2);
    Get<First>().Close();
    EXPECT_EQ(sounds, 2);
}

TEST_F(WindowsSystemTest, StackedWindowsTakeTurnsAndTheHudReturnsAfterTheLast) {
    int announced = 0;
    _windows->WindowOpenedEvent += {&_owner, [&] { ++announced; }};
    EXPECT_TRUE(HudIsBack());
    _windows->OpenWindow<First>();
    // Second is queued behind First and returned all the same. Asking for it again with 2 doesn't
    // replace or repeat the entry, as Openings shows below, and First is refused because it is
    // already open.
    EXPECT_NE(_windows->OpenWindow<Second>({1}), nullptr);
    _windows->OpenWindow<Second>({2});
    EXPECT_EQ(_windows->OpenWindow<First>(), nullptr);
    EXPECT_EQ(announced, 1);
    Play(1);
    EXPECT_FALSE(Get<MainWindow>().GetNode().IsActive());

    Get<First>().Close();
    // In the pause between two stacked windows Second is still closed, yet IsWindowOpened holds
    // and Over is refused. Second opens between 0.4 and 0.47 s after the Close call.
    Play(0.4);
    EXPECT_TRUE(Get<Second>().IsClosed());
    EXPECT_TRUE(_windows->IsWindowOpened());
    EXPECT_EQ(_windows->OpenWindow<Over>(), nullptr);
    Play(0.07);
    EXPECT_THAT(Get<Second>().Openings, ElementsAre(1));

    Play(1);
    // A tap near the left edge closes Second. With the queue empty the HUD is back within 0.3 s,
    // sooner than a next window would have come.
    Tap(Vec2(20, 400));
    Play(0.3);
    EXPECT_TRUE(HudIsBack());
}

TEST_F(WindowsSystemTest, AWindowThatHidesTheWorldBringsItBackAsItCloses) {
    const Camera& camera = Resolve<GameCamera>().SceneCam();
    _windows->OpenWindow<Cover>();
    // Checked without a step in between: the camera goes off in the opening call itself, not when
    // the animation ends.
    EXPECT_FALSE(camera.IsEnabled());
    Get<Cover>().Close();
    Play(1);
    EXPECT_TRUE(camera.IsEnabled());

    // From the queue it leaves the world drawn.
    _windows->OpenWindow<First>();
    _windows->OpenWindow<Cover>();
    Get<First>().Close();
    Play(1);
    EXPECT_TRUE(Get<Cover>().IsOpened() && camera.IsEnabled());
}

TEST_F(WindowsSystemTest, AnOverWindowLeavesTheOneBelowAsItWas) {
    _windows->OpenWindow<First>({7});
    // Over is closed as soon as it opens. First must not be opened a second time by this, so its
    // list still holds the single 7, and it must still answer to a swipe.
    _windows->CloseWindow(_windows->OpenWindow<Over>());
    Play(1);
    EXPECT_THAT(Get<First>().Openings, ElementsAre(7));
    SwipeDown(1050, 300);
    EXPECT_TRUE(HudIsBack());

    _windows->OpenWindow<Over>();
    // Opening the HUD must not make the system forget Over, which still counts as an opened
    // window.
    _windows->OpenWindow<MainWindow>();
    EXPECT_TRUE(_windows->IsWindowOpened());
}

TEST_F(WindowsSystemTest, ClosingAllForgetsTheQueueAndAllowsOpeningAtOnce) {
    _windows->OpenWindow<First>();
    _windows->OpenWindow<Second>();
    _windows->CloseAllWindows();
    // Accepted at once, although First is still closing. The Second queued above had no number, so
    // a forgotten queue shows as a lone 3; a kept one would add -1.
    EXPECT_NE(_windows->OpenWindow<Second>({3}), nullptr);
    Play(1);
    EXPECT_THAT(Get<Second>().Openings, ElementsAre(3));

    _windows->OpenWindow<First>();
    // Alone neither joins the stack nor lies over it, so it closes the shown Second and drops
    // First from the queue. With both closed, the window that counts as opened is Alone.
    _windows->OpenWindow<Alone>();
    Play(1);
    EXPECT_TRUE(Get<First>().IsClosed() && Get<Second>().IsClosed() && _windows->IsWindowOpened());
    _windows->CloseOpenedWindow();
    Play(1);
    EXPECT_TRUE(HudIsBack());
}

TEST_F(WindowsSystemTest, ClosingAllLeavesClosedSideWindowsClosed) {
    ImprovementItem* research = Resolve<ImprovementsSystem>().Items().back();
    auto& side = Get<BuyImprovementWindow>();
    _windows->OpenWindow<BuyImprovementWindow>({research});
    _windows->CloseAllWindows();
    Play(1);
    // The second call meets a side window that is already closed. IsClosed is read with no time
    // played, so a closing that started over would be noticed.
    _windows->CloseAllWindows();
    EXPECT_TRUE(side.IsClosed());
    EXPECT_NE(_windows->OpenWindow<BuyImprovementWindow>({research}), nullptr);
}

TEST_F(WindowsSystemTest, ClosingAllTakesTheSideWindowsFromUnderTheTopOneAndLeavesTheOthers) {
    for (const bool side : {true, false}) {
        // The cast gives both branches of the conditional one pointer type. The flag `side`
        // doubles as the expected result: Aside under Over is closed with it, Faded stays open.
        BaseWindow* below =
            side ? static_cast<BaseWindow*>(_windows->OpenWindow<Aside>()) : _windows->OpenWindow<Faded>();
        _windows->OpenWindow<Over>();
        Play(1);
        _windows->CloseAllWindows();
        Play(1);
        EXPECT_EQ(below->IsClosed(), side);
        EXPECT_TRUE(Get<Over>().IsClosed());
        // Matters for Faded, which is still open here; Aside has been closed by then.
        _windows->CloseWindow(below);
        Play(1);
    }
}

TEST_F(WindowsSystemTest, AWindowTakesThePlaceOfTheShownOneOrStartsTheStack) {
    _windows->CloseAllAndAddStack<First>();
    EXPECT_TRUE(_windows->IsWindowOpened());
    Play(1);
    // First is shown this time, so it closes and Second follows with its argument 4. Above, with
    // nothing shown, First opened straight away.
    _windows->CloseAllAndAddStack<Second>({4});
    Play(1);
    EXPECT_TRUE(Get<First>().IsClosed());
    EXPECT_THAT(Get<Second>().Openings, ElementsAre(4));
    Tap("Second/Window/Header/Close");
    Play(1);
    EXPECT_TRUE(HudIsBack());
}

TEST_F(WindowsSystemTest, AMoveSwapsLocalWindowsAndEndsThePauseOfTheStack) {
    EXPECT_EQ(_windows->OpenWindow<Local>(), &Part<Local>("AtHome"));
    _windows->OpenWindow<First>();
    _windows->OpenWindow<Second>();
    // Puts the stack into its pause, with First closing and Second waiting, just before the move.
    // If the move left the pause on, Over would be refused at the end.
    _windows->CloseWindow<First>();
    MoveTo(Fair);
    Play(1);
    EXPECT_TRUE(Part<Local>("AtHome").IsClosed());
    EXPECT_TRUE(Part<Local>("AtTheFair").IsOpened());
    EXPECT_TRUE(Get<Second>().IsOpened());
    EXPECT_NE(_windows->OpenWindow<Over>(), nullptr);
}

TEST_F(WindowsSystemTest, TheHudLeavesTheWorldToTouchesAfterAMove) {
    MoveTo(Village);
    Play(1);
    EXPECT_TRUE(Get<CurrencyWindow>().IsOpened());
    EXPECT_FALSE(_windows->IsWindowOpened());
    // The HUD comes back under a dialog, which still covers the world and can still be swiped shut.
    _windows->OpenWindow<First>();
    _windows->OpenWindow<CurrencyWindow>();
    EXPECT_TRUE(_windows->IsWindowOpened());
    Play(1);
    SwipeDown(1050, 300);
    EXPECT_TRUE(HudIsBack());
}

TEST_F(WindowsSystemTest, ALongEnoughSwipeClosesUnlessAListScrollsOrTheTutorialRuns) {
    _windows->OpenWindow<First>();
    _windows->OpenWindow<Second>();
    Play(1);
    // A drag of exactly 100 units is too short, and the window slides back to where it was. The
    // last swipe, of 101, closes it.
    SwipeDown(1050, 100);
    EXPECT_EQ(Get<First>().WindowRect()->AnchoredPosition(), Vec2(0));

    // At 1300 of its 1400 the list can still scroll back, so the swipe down moves the list and not
    // the window.
    Part<ScrollView>("First/Window/Content/List").Content().SetAnchoredPosition({0, 1300});
    SwipeDown(1300, 150);
    _flags->Set(GameFlag::TutorialRunning);
    SwipeDown(1050, 300);
    EXPECT_TRUE(Get<First>().IsOpened());

    _flags->Remove(GameFlag::TutorialRunning);
    // The list may still be gliding from the earlier swipe. It is stopped and put back at its top,
    // where it no longer claims a swipe down.
    Part<ScrollView>("First/Window/Content/List").StopMovement();
    Part<ScrollView>("First/Window/Content/List").Content().SetAnchoredPosition({0, 0});
    SwipeDown(1050, 101);
    EXPECT_TRUE(Get<First>().IsClosed());
}

/// Half as many pixels as canvas units.
class HalfScreenWindowsTest : public WindowsSystemTest {
protected:
    HalfScreenWindowsTest() { _screen = {620, 1102}; }
};

TEST_F(HalfScreenWindowsTest, ASwipeIsMeasuredInCanvasUnits) {
    _windows->OpenWindow<First>();
    Play(1);
    // One pixel is two canvas units here: 45 pixels make 90 units, short of the 100 needed, and 55
    // make 110. Measured in pixels, neither swipe would close the window.
    SwipeDown(525, 45);
    EXPECT_TRUE(Get<First>().IsOpened());
    SwipeDown(525, 55);
    EXPECT_TRUE(Get<First>().IsClosed());
}

TEST_F(WindowsSystemTest, ATabShowsItsPageAndEachOpeningStartsAtTheFirst) {
    Second& window = *_windows->OpenWindow<Second>();
    Play(1);
    Tap("MoneyTab");
    Play(0.3);
    EXPECT_EQ(window.SelectedTab(), WindowTabType::Economy);
    EXPECT_TRUE(Named("Content/Money").IsActive() && !Named("Content/Staff").IsActive());
    // The chosen tab stands 20 units taller than the other one.
    EXPECT_EQ(Part<RectTransform>("MoneyTab").Size().y, 135);
    EXPECT_EQ(Part<RectTransform>("StaffTab").Size().y, 115);

    // Opened again without being closed, the window must still go back from Economy to its first
    // tab.
    window.Open({});
    EXPECT_EQ(window.SelectedTab(), WindowTabType::Employees);
}

} // namespace
} // namespace qa

/*
 * Sends fingers, keys and the wheel through the input and checks who is hit, which events a widget
 * hears and how lists scroll. Points are in canvas units, and on the reference screen Middle is
 * the centre where Show puts widgets without an anchor. Down, Move and Up each run a step, so a
 * press and its release fall into different frames. A Recorder writes down its events in order,
 * and Scrolled reads both lists at once.
 */
#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/input/HitTest.h"
#include "engine/ui/input/PointerEvents.h"

namespace qa {
namespace {

class Recorder : public Component, public IPointerHandler {
public:
    void OnPointerEnter(const PointerEvent& /*event*/) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent& /*event*/) override { heard += "exit "; }
    void OnPointerDown(const PointerEvent& /*event*/) override { heard += "down "; }
    void OnPointerUp(const PointerEvent& /*event*/) override { heard += "up "; }
    void OnPointerClick(const PointerEvent& /*event*/) override { heard += "click "; }

    std::string heard;
};
QA_COMPONENT(Recorder);

class PointerTest : public UiTest {
protected:
    static constexpr Vec2 Middle{620, 1102};

    // Reading also empties the record, so each check sees just what came since the one before.
    static std::string Heard(std::string_view path) { return std::exchange(Named(path).Get<Recorder>()->heard, {}); }
    static std::string NameAt(Vec2 point) { return WidgetAt(point) != nullptr ? WidgetAt(point)->Name() : ""; }

    /// A list that can move 2000 down, with a strip at its top that can move 1000 sideways.
    void ShowLists() {
        // The ranges follow from content minus view: 3000 - 1000 downwards and 2000 - 1000
        // sideways. The strip covers the top 800 of the list, so Middle lies over both lists.
        Show(R"(<widget name='List' size='1000'><ScrollView content='Rows'/><Clip/>
                  <widget name='Rows' anchor='top-stretch' size='0 3000'>
                    <widget anchor='top-stretch' size='0 800'>
                      <ScrollView content='Cards' horizontal='true' vertical='false'/>
                      <widget name='Cards' anchor='left-stretch' size='2000 0'><Recorder/></widget>
                    </widget></widget></widget>)");
    }

    static Vec2 Scrolled() { return {Widget("Cards").AnchoredPosition().x, Widget("Rows").AnchoredPosition().y}; }
};

TEST_F(PointerTest, TapsFasterThanAStepAreAllSeen) {
    _screen->Resize({620, 1102});
    // Both taps arrive before a single step has run. Each step must then show one change, down or
    // up, or a quick tap would be lost.
    for (int tap = 0; tap < 2; ++tap) {
        _input->FingerDown(0, {10, 2});
        _input->FingerUp(0, {20, 2});
    }
    _input->KeyDown(*KeyNamed("7"));
    for (int step = 0; step < 4; ++step) {
        Step();
        const bool down = step % 2 == 0;
        EXPECT_EQ(_input->PointerWentDown(), down);
        EXPECT_EQ(_input->IsPointerHeld(), down);
        EXPECT_EQ(_input->PointerWentUp(), !down);
        // Pixels are half a canvas unit in number and count from the top: x 10 becomes 20, and y 2
        // becomes 2204 - 4 = 2200.
        EXPECT_EQ(_input->PointerPosition(), Vec2(down ? 20 : 40, 2200));
        EXPECT_EQ(_input->KeyWentDown(Key::Digit7), step == 0);
    }
}

TEST_F(PointerTest, OnlyALoneFingerLiftedOverThePressedWidgetClicks) {
    Show("<widget name='A' size='200'><Recorder/><widget size='50'><Image raycastTarget='true'/></widget></widget>");
    Tap(Middle);
    // The finger lands on the inner image, which has no handler, so the events go to the Recorder
    // above it.
    EXPECT_EQ(Heard("A"), "enter down up click exit ");

    Down(Middle);
    Up({0, 0});
    // The finger has left before it is lifted, so the exit comes ahead of the up and there is no
    // click.
    EXPECT_EQ(Heard("A"), "enter down exit up ");

    Down(Middle);
    Down({0, 0}, 1);
    Up({0, 0}, 1);
    Up(Middle);
    // A second finger spoils the click, even though the first is lifted over the widget it
    // pressed.
    EXPECT_EQ(Heard("A"), "enter down up exit ");

    Down(Middle);
    _input->CancelFingers();
    Step();
    Up(Middle);
    // Cancelling ends the press with an up but no click, and the late lift adds nothing.
    EXPECT_EQ(Heard("A"), "enter down up exit ");
}

// The last four widgets lie in front but let touches through: no raycast target, a group that
// blocks none, inactive, and scaled to nothing.
TEST_F(PointerTest, TheFrontmostWidgetThatTakesTouchesIsHit) {
    Show(R"(<widget name='Back' size='600'><Image raycastTarget='true'/></widget>
            <widget size='200'><Clip/><widget name='Clipped' size='400'><Button/></widget></widget>
            <widget anchor='fill'><Image/></widget>
            <widget anchor='fill'><CanvasGroup blocksTouches='false'/><widget anchor='fill'><Button/></widget></widget>
            <widget anchor='fill' active='false'><Button/></widget>
            <widget anchor='fill' scale='0'><Button/></widget>)");
    EXPECT_EQ(NameAt(Middle), "Clipped");
    // 150 to the side and up is still within the 400 wide button, but outside the 200 wide clip
    // around it. At 350 the Back has ended too.
    EXPECT_EQ(NameAt(Middle + 150.0F), "Back");
    EXPECT_EQ(NameAt(Middle + 350.0F), "");
}

TEST_F(PointerTest, WidgetsInTheWorldAreHitThroughTheCameraBehindTheScreens) {
    Show("<widget name='Cover' anchor='fill'><Button/></widget>");
    Load("<node rot='30 -135 0'><Camera size='5'/></node>");
    // The sign is turned like the camera, so it faces the view squarely and is seen as an upright
    // square.
    Load("<widget><Canvas space='world'/><widget name='Sign' size='100' rot='30 -135 0'><Button/></widget></widget>");
    Named("Sign").SetPosition({2, 1, -1});
    const Vec2 point = ScreenPointOf(Named("Sign")).value();
    EXPECT_EQ(NameAt(point), "Cover");
    Named("Cover").SetActive(false);
    // The edge lies between 100 and 120 canvas units from the middle. That the sign of size 100
    // reaches so far comes from the camera, not from the canvas scale.
    EXPECT_EQ(NameAt(point + 100.0F), "Sign");
    EXPECT_EQ(NameAt(point + 120.0F), "");
}

TEST_F(PointerTest, AButtonGivesWayAndMayDestroyItselfWhenClicked) {
    Show("<widget name='A' size='200'><Button face='Face'/><Recorder/><widget name='Face'/></widget>");
    Button& button = *Named("A").Get<Button>();
    button.Clicked += {this, [] { Named("UI").Destroy(); }};
    Down(Middle);
    EXPECT_LT(Named("Face").LocalScale().x, 1);
    // Switched off during the press, the button must not click on the lift, or the UI would be
    // gone and the Face below could not be found.
    button.SetInteractable(false);
    Up(Middle);
    Play(1);
    EXPECT_EQ(Named("Face").LocalScale().x, 1);

    button.SetInteractable(true);
    Tap(Middle);
    EXPECT_EQ(Root().Find("UI"), nullptr);
    // A tap where the destroyed button was must find no stale press or target.
    Tap(Middle);
}

TEST_F(PointerTest, ADragCancelsTheClickAndGoesToTheListOfItsDirection) {
    ShowLists();
    // More sideways than upright, so the strip moves and the list around it stays. The pressed
    // widget hears its up and exit without a click.
    Pull(Middle, Middle + Vec2(-300, 40));
    // The finger rests for a second before the lift, and the strip stays at -300 afterwards.
    Play(1);
    Up(Middle + Vec2(-300, 40));
    EXPECT_EQ(Heard("Cards"), "enter down up exit ");
    EXPECT_EQ(Scrolled(), Vec2(-300, 0));

    Pull(Middle, Middle + Vec2(40, 300));
    EXPECT_EQ(Scrolled(), Vec2(-300, 300));
    Named("List").Get<ScrollView>()->SetVertical(false);
    // The drag is still held, but a list that may no longer move upright ignores it.
    Move(Middle);
    EXPECT_EQ(Scrolled(), Vec2(-300, 300));
}

TEST_F(PointerTest, AListGlidesStopsUnderAFingerAndSpringsBackFromItsEnds) {
    ShowLists();
    Pull(Middle, Middle - Vec2(0, 400));
    // Pulled 400 past its start, the list follows just part of the way, and goes back to 0 once
    // let go.
    EXPECT_THAT(Scrolled().y, testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    Up(Middle - Vec2(0, 400));
    Play(2);
    EXPECT_EQ(Scrolled().y, 0);

    Pull(Middle, Middle + Vec2(0, 400));
    Up(Middle + Vec2(0, 400));
    Step(10);
    Down(Middle);
    const float caught = Scrolled().y;
    Play(1);
    // The drag accounts for 400, the rest is the glide after the lift. A new finger stops it on
    // the spot.
    EXPECT_GT(caught, 550);
    EXPECT_EQ(Scrolled().y, caught);

    Widget("Rows").SetHeight(1100);
    Play(2);
    // Shorter content leaves a range of 1100 - 1000 = 100, so the list springs back to that end,
    // although the finger is still down.
    EXPECT_EQ(Scrolled().y, 100);
}

TEST_F(PointerTest, TheWheelScrollsTheUprightListUnderIt) {
    ShowLists();
    EXPECT_FALSE(PointerEvents::Wheel({5, 5}, -1));
    // The strip under the pointer only moves sideways, so the wheel goes to the upright list
    // around it, which stops at its end of 2000.
    EXPECT_TRUE(PointerEvents::Wheel(Middle, -100));
    Play(1);
    EXPECT_EQ(Scrolled(), Vec2(0, 2000));
}

} // namespace
} // namespace qa

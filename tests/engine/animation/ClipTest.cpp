/*
 * Plays small clips on a two-jointed doll and compares the joints with poses worked out by hand.
 * The constructor defines the clips, LoadDoll builds the doll with an Animation or Animator, Step
 * and Play advance the clock, and Shown reads a joint. Clips write their poses when a frame is
 * prepared for drawing, so a joint read without that still has its old position. Track values are
 * added to the joint's rest position, which is 1 for the Leg and 0 for the Arm.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"

namespace qa {
namespace {

class ClipTest : public EngineTest {
protected:
    ClipTest() {
        Define(R"(
            <clip id="Door/open" seconds="0.4" ease="Linear"><track node="Leg" pos="0; 4 0 0"/></clip>
            <clip id="swing" seconds="1" loop="true" ease="Linear">
              <track node="Leg" pos="0.25: 2 0 0; 0.75: -2 0 0"/>
              <track node="Arm" pos="0; 2 0 0" phase="0.5"/>
            </clip>
            <clip id="still"><track node="Leg" pos="10 0 0"/><track node="Arm" pos="10 0 0"/></clip>
            <clip id="raised"><track node="Arm" pos="20 0 0"/></clip>
            <node id="Doll"><node name="Leg" pos="1 0 0"/><node name="Arm"/></node>)");
    }

    template <class T>
    T& LoadDoll(const std::string& component) {
        // Must run before Shown, which looks the joints up through _doll.
        _doll = &Load("<node use='Doll'>" + component + "</node>");
        return *_doll->Get<T>();
    }

    /// Draws a frame, and gives the joint's X.
    float Shown(std::string_view joint) {
        Resolve<Scene>().PrepareToDraw();
        return _doll->Find(joint)->LocalPosition().x;
    }

    Node* _doll = nullptr;
};

TEST_F(ClipTest, AClipPlaysByTheClockAndPosesOnlyForDrawing) {
    auto& animation = LoadDoll<Animation>("<Animation clips='swing, Door/open'/>");
    animation.Play("open");
    // Twelve steps are 0.2 s, half of the clip: the Leg is drawn at 1 + 2 = 3, but until then it
    // stays at rest.
    Step(12);
    EXPECT_EQ(_doll->Find("Leg")->LocalPosition().x, 1);
    EXPECT_NEAR(Shown("Leg"), 3, 1e-4);
    // This makes 23 steps of the clip's 24, so the next one ends it. The last pose, 1 + 4 = 5, is
    // then held.
    Step(11);
    EXPECT_TRUE(animation.IsPlaying("open"));
    Step();
    EXPECT_FALSE(animation.IsPlaying());
    Play(5);
    EXPECT_EQ(Shown("Leg"), 5);

    // Switching the node off drops the held pose, and the Leg is back at rest.
    _doll->SetActive(false);
    _doll->SetActive(true);
    EXPECT_EQ(Shown("Leg"), 1);
}

TEST_F(ClipTest, ALoopClosesItselfAndIsNotRestarted) {
    auto& animation = LoadDoll<Animation>("<Animation clips='swing' playOnEnable='true'/>");
    Play(2.1F);
    animation.Play();
    // At 2.1 s the loop is at 0.1. The Leg is on its way from -2 at 0.75 round to 2 at 1.25, which
    // gives 0.8 and, with its rest, 1.8. The Arm runs half a loop ahead, at 0.6, falling from 2
    // back to 0: 1.6. Had the second Play restarted the clip, both would be elsewhere.
    EXPECT_NEAR(Shown("Leg"), 1.8, 1e-4);
    EXPECT_NEAR(Shown("Arm"), 1.6, 1e-4);
    Play(0.8F);
    EXPECT_NEAR(Shown("Leg"), 0.2, 1e-4);
}

TEST_F(ClipTest, AWidgetMovesFromItsAnchorsAndFadesInAPause) {
    Define("<clip id='rise' ease='Linear'><track pos='0; 0 100 0' opacity='1; 0'/></clip>");
    Node& toast = Load("<widget><CanvasGroup/><Animation clips='rise' unscaled='true'/></widget>");
    Resolve<FrameClock>().SetTimeScale(0);
    toast.Get<Animation>()->Play();
    Play(0.25F);
    Resolve<Scene>().PrepareToDraw();
    // The clip names no length and lasts one second: after 0.25 s it has risen 25 of 100 and lost
    // a quarter of its opacity.
    EXPECT_NEAR(toast.Get<RectTransform>()->AnchoredPosition().y, 25, 1e-3);
    EXPECT_NEAR(toast.Get<CanvasGroup>()->Opacity(), 0.75, 1e-4);
}

TEST_F(ClipTest, ParametersMixClipsAndALayerTakesOnlyItsOwnJoints) {
    auto& animator = LoadDoll<Animator>(R"(<Animator fade="0">
        <state name="base" by="speed" clips="none, still"><layer by="push" clips="none, raised"/></state></Animator>)");
    // Halfway between "none" and "still" the Arm gets half of 10. A value past the last clip, such
    // as 7, counts as the last clip alone.
    animator.SetFloat("speed", 0.5F);
    EXPECT_EQ(Shown("Arm"), 5);
    animator.SetFloat("speed", 7);
    animator.SetFloat("push", 1);
    // The layer replaces the Arm's 10 with 20 instead of adding to it, and the Leg, which "raised"
    // does not name, keeps 1 + 10.
    EXPECT_EQ(Shown("Arm"), 20);
    EXPECT_EQ(Shown("Leg"), 11);
}

TEST_F(ClipTest, ACrossFadeStartsFromThePoseShownEvenInMidFade) {
    auto& animator =
        LoadDoll<Animator>("<Animator><state name='base' clips='none'/><state name='up' clips='raised'/></Animator>");
    EXPECT_EQ(Shown("Arm"), 0);
    animator.CrossFade("up", 1);
    Play(0.5F);
    // Fading to the state already being entered does not begin the fade again, so the Arm is
    // halfway to 20.
    animator.CrossFade("up", 1);
    EXPECT_NEAR(Shown("Arm"), 10, 1e-3);
    animator.CrossFade("base", 1);
    Play(0.5F);
    // The way back starts from the 10 on show, not from the full 20, so half of it leaves 5.
    EXPECT_NEAR(Shown("Arm"), 5, 1e-3);

    const ExpectedErrors errors;
    animator.Play("dance");
    EXPECT_EQ(errors.Lines().size(), 1U);
    EXPECT_EQ(animator.CurrentState(), "base");
}

TEST_F(ClipTest, ACountChoosesAStateAndAStateCanBeHeld) {
    auto& animator = LoadDoll<Animator>(R"(<Animator fade="0"><switch by="opened" states="shut, open"/>
        <state name="shut" clips="none"/><state name="open" clips="Door/open"/></Animator>)");
    animator.SetInteger("opened", 1);
    Play(1);
    // The value is an index into the states, and 2 is past the end, so "open" stays chosen. It is
    // not restarted either: the Leg remains at its end, 5.
    animator.SetInteger("opened", 2);
    EXPECT_EQ(Shown("Leg"), 5);
    animator.SetInteger("opened", 0);
    EXPECT_EQ(animator.CurrentState(), "shut");

    // Starts at half of the clip. The state holds although "opened" is still 0, and at speed 0
    // time does not move it. Later 0.1 s of 0.4 s adds a quarter: 0.75.
    animator.Play("open", 0.5F);
    animator.SetSpeed(0);
    Play(1);
    EXPECT_NEAR(Shown("Leg"), 3, 1e-4);
    animator.SetSpeed(1);
    Play(0.1F);
    EXPECT_NEAR(animator.Progress(), 0.75, 1e-4);
}

TEST_F(ClipTest, MistakesAreReportedWithTheirPlace) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<track node='Tail' rot='0'/>", "no node \"Tail\""},
        {"<track rot='0.5: 0; 0.2: 1'/>", "must rise"},
        {"<track rot='0; 1 2 3 Wobbly'/>", "Wobbly"},
        {"<track turn='0'/>", "turn"},
        {"<track opacity='0'/>", "CanvasGroup"},
    };
    int number = 0;
    for (const auto& [track, message] : cases) {
        const std::string id = "bad" + std::to_string(++number);
        Define("<clip id='" + id + "'>" + track + "</clip>");
        // The mistakes surface when a node that uses the clip is loaded, since a missing joint or
        // CanvasGroup can be noticed only against a node.
        EXPECT_THAT(ErrorOf("<node><Animation clips='" + id + "'/></node>"),
                    testing::AllOf(testing::StartsWith("test.xml:"), testing::HasSubstr(message)));
    }
    EXPECT_THAT(ErrorOf("<node><Animation clips='absent'/></node>"), testing::HasSubstr("absent"));
}

} // namespace
} // namespace qa

/*
 * Exercises easings and curves by themselves, then tweens, sequences and their handles on the
 * stepped clock. The fixture's Tick passes both the scaled and the unscaled time to Tweens, so
 * tweens move only when a case calls Step or Play. Callbacks made by Note add a letter to _notes,
 * which records what was called and in which order. Many cases rely on that string as much as on
 * the node's position.
 */
#include "engine/animation/Tweens.h"
#include "engine/animation/UiTweens.h"
#include "engine/content/ContentError.h"
#include "engine/object/Pool.h"
#include "engine/scene/FrameClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"

namespace qa {
namespace {

class TweenTest : public EngineTest {
protected:
    void Tick() override { _tweens->Update(_clock->DeltaTime(), FrameClock::UnscaledDeltaTime()); }

    Delegate<> Note(char mark) {
        return {this, [this, mark] { _notes += mark; }};
    }

    Tween MoveX(float to, float seconds) { return TweenLocalPosition(_node, Axis::X, to, seconds); }
    float X() const { return _node.LocalPosition().x; }

    Inject<Tweens> _tweens;
    Inject<FrameClock> _clock;
    Node& _node = Root().AddChild("Thing");
    std::string _notes;
};

TEST(EaseTest, EveryEasingRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Step is left out because a jump is its purpose. For the others, a thousandth of the time
        // may change the value by at most 0.05.
        for (int i = 0; i < 1000 && ease != Ease::Step; ++i) {
            const float t = static_cast<float>(i) / 1000;
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001F), 0.05) << EnumName(ease) << " at " << t;
        }
    }
    // Worked by hand: 1 - 0.5^3 = 0.875, and 2 * 0.25^2 = 0.125.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutCubic, 0.5F), 0.875F);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.25F), 0.125F);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58F), 1.1, 0.001);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 6.0F / 11), 0.75, 0.001);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.15F), 1.3);
}

TEST(CurveTest, PassesThroughItsPointsAndNeverBeyond) {
    Curve curve;
    ParseText("0 0; 0.1 1; 0.6 1.1; 1 1", curve);
    EXPECT_FLOAT_EQ(curve.At(0.6F), 1.1F);
    EXPECT_FLOAT_EQ(curve.At(2), 1);
    // The curve may not swing above the higher of two neighbouring points.
    EXPECT_LT(curve.At(0.4F), 1.1F);
    ParseText("InQuad", curve);
    EXPECT_FLOAT_EQ(curve.At(0.5F), 0.25F);
    // Two points at the same time leave no single value there.
    EXPECT_THROW(ParseText("0 0; 0 1", curve), BadValue);
}

TEST_F(TweenTest, ADurationOfWholeStepsEndsOnItsStepAndExactlyAtItsGoal) {
    // A sixtieth is not exact in a float, so summed steps could end one early or late; the long
    // runs would show it. The goal is compared exactly, as the last step must set it and not
    // approach it.
    for (const int steps : {1, 6, 12, 18, 24, 42, 72, 420, 3600}) {
        const float goal = 0.1F * static_cast<float>(steps);
        const Tween tween = MoveX(goal, static_cast<float>(steps) / 60).Eased(Ease::OutElastic);
        Step(steps - 1);
        EXPECT_TRUE(tween.IsRunning()) << steps;
        Step();
        EXPECT_FALSE(tween.IsRunning()) << steps;
        EXPECT_EQ(X(), goal);
    }
}

TEST_F(TweenTest, StartsFromWhereItsTargetIsAfterTheDelayAndLeavesOtherAxesAlone) {
    MoveX(10, 1).Delayed(0.5F);
    TweenLocalPosition(_node, Axis::Y, 4, 1);
    Play(0.25F);
    // Falls within X's delay, so X runs from 6 and is halfway to 10, at 8, when one second is
    // over. Y was already running and ends at 4, while Z keeps the 7.
    _node.SetLocalPosition({6, 1, 7});
    Play(0.75F);
    EXPECT_LT(glm::distance(_node.LocalPosition(), Vec3(8, 4, 7)), 1e-3);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunInAPause) {
    _clock->SetTimeScale(0);
    MoveX(1, 0.1F).OnComplete(Note('s'));
    TweenTimer(3, Note('u')).Unscaled().Looped(Tween::Endless);
    Play(9);
    EXPECT_EQ(_notes, "uuu");
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, AYoyoComesBack) {
    MoveX(4, 1).Looped(2, LoopStyle::Yoyo).OnLoop(Note('l')).OnComplete(Note('c'));
    Play(1.25F);
    // A quarter of the way back from 4. OnLoop is called at the end of each pass, the last
    // included, and before OnComplete.
    EXPECT_NEAR(X(), 3, 1e-3);
    Play(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(_notes, "llc");
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetOrOwner) {
    Node& doomed = Root().AddChild("Doomed");
    Pool<Object> pool;
    Object& owner = pool.Take();
    const Tween ofTarget = TweenScale(doomed, Vec3(2), 1).OnComplete(Note('t'));
    const Tween ofOwner = MoveX(1, 1).OwnedBy(owner).OnComplete(Note('o'));
    Sequence(owner).Append(MoveX(1, 1)).AppendCall(Note('s'));
    // This sequence belongs to the fixture, so losing the target of one part does not end it, and
    // its call still comes.
    Sequence(*this).Append(TweenScale(doomed, Vec3(2), 1)).AppendCall(Note('+'));
    Play(0.5F);
    const float stoppedAt = X();

    doomed.Destroy();
    pool.Return(owner);
    // The pool may hand out the same object again; tweens of its former use must not take it for
    // their owner.
    pool.Take();
    EXPECT_FALSE(ofTarget.IsRunning());
    // Handles of dead tweens remain usable, but calling them has no effect and runs no callback.
    ofOwner.Complete();
    Play(1);
    ofTarget.Looped(2).Complete();
    EXPECT_EQ(_notes, "+");
    EXPECT_EQ(X(), stoppedAt);
    EXPECT_EQ(_tweens->RunningCount(), 0);
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndStartAnyTween) {
    Tween first = MoveX(1, 1);
    const Tween killed = TweenTimer(0, Note('k'));
    const Tween completed = TweenTimer(5, Note('c'));
    first.OnComplete(Note('f')).OnUpdate({this, [&] {
                                              // All of this happens in the first step: the killed
                                              // timer never notes its 'k', the completed ones note
                                              // 'c' and 'f' at once, and the new timer waits for
                                              // the next step even with no length.
                                              killed.Kill();
                                              completed.Complete();
                                              first.Complete();
                                              first = TweenTimer(0, Note('n'));
                                          }});
    Step();
    EXPECT_EQ(_notes, "cf");
    EXPECT_EQ(X(), 1);
    Step();
    EXPECT_THAT(_notes, testing::StartsWith("cfn"));
}

TEST_F(TweenTest, AThrowingCallbackEndsOnlyItsOwnTween) {
    const ExpectedErrors errors;
    TweenValue(0, 1, 1, {this, [] { throw std::runtime_error("broken"); }});
    MoveX(1, 0.5F);
    Play(1);
    // One line only: the tween ends at its first throw and does not throw again at each step.
    EXPECT_THAT(errors.Lines(), testing::ElementsAre("broken"));
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, ASequenceRunsItsPartsOnOneTimelineAndLoops) {
    Sequence(*this)
        .Append(MoveX(2, 1).OnComplete(Note('a')))
        .Join(TweenTimer(0.5F, Note('j')))
        .AppendPause(1)
        .AppendCall(Note('p'))
        .Append(MoveX(6, 1))
        .Insert(1.5F, TweenTimer(0, Note('i')))
        .Looped(2)
        .OnComplete(Note('!'));
    // The parts belong to the sequence and are not counted as tweens of their own.
    EXPECT_EQ(_tweens->RunningCount(), 1);
    Play(2.5F);
    // One pass lasts 3 s: 'j' at 0.5, 'a' at 1, 'i' at 1.5, 'p' at 2, then the move from 2 to 6,
    // which is at 4 after 2.5 s.
    EXPECT_EQ(_notes, "jaip");
    EXPECT_NEAR(X(), 4, 1e-3);
    Play(1);
    // Half a second into the second pass, X is again between 0 and 2: each part repeats from its
    // first start, not from where the last pass ended.
    EXPECT_NEAR(X(), 1, 1e-3);
    Play(2.5F);
    EXPECT_EQ(_notes, "jaipjaip!");
}

TEST_F(TweenTest, ASequenceKilledFromWithinGoesNoFurther) {
    const Sequence sequence(*this);
    // The move has no length and would be done in the same step, so X shows whether the sequence
    // went on after the kill.
    sequence.AppendCall({this, [&] { sequence.Kill(); }}).Append(MoveX(1, 0)).OnComplete(Note('!'));
    Step(2);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(_notes, "");
}

TEST_F(TweenTest, CompleteAllFollowsChainsAndLeavesNothingRunning) {
    Delegate<> again;
    // Each end starts the next timer, so the chain has no end of its own, and CompleteAll must
    // still return. The endless timer below is ended without its 'e', whereas the move's follow-up
    // is completed too.
    again = {this, [&] { TweenTimer(1, again); }};
    again();
    TweenTimer(1, Note('e')).Looped(Tween::Endless);
    MoveX(1, 5).Delayed(2).OnComplete({this, [this] { MoveX(7, 1).OnComplete(Note('2')); }});
    _tweens->CompleteAll();
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(_notes, "2");
    EXPECT_EQ(_tweens->RunningCount(), 0);
}

TEST_F(TweenTest, KillAllOfSparesOtherTargets) {
    MoveX(1, 1).OnComplete(Note('x'));
    TweenTimer(1, Note('t'));
    // The timer has no target and goes on; the move ends without calling OnComplete.
    _tweens->KillAllOf(_node);
    Play(1);
    EXPECT_EQ(_notes, "t");
}

TEST_F(TweenTest, AWidgetKeepsWhatItsTweensDoNotName) {
    Node& widget = Load("<widget pos='5 10' size='200 115'><Image color='#ff0000'/></widget>");
    RectTransform& rect = *widget.Get<RectTransform>();
    TweenAnchoredPosition(rect, Axis::Y, 210, 1);
    TweenHeight(rect, 135, 1);
    TweenFade(*widget.Get<Image>(), 0, 1);
    Play(1);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(5, 210));
    EXPECT_EQ(rect.Size(), Vec2(200, 135));
    EXPECT_EQ(widget.Get<Image>()->GetColor(), (Color{1, 0, 0, 0}));
}

TEST_F(TweenTest, ATurnKeepsItsDirectionBeyondAFullCircle) {
    TweenTurn(_node, Axis::Y, -540, 1);
    Play(0.5F);
    // Halfway is -270 degrees, which faces the same way as 90. Turning the shortest way to the
    // goal would not pass there.
    EXPECT_NEAR(_node.Forward().x, 1, 1e-3);
    Play(0.5F);
    EXPECT_NEAR(_node.Forward().z, -1, 1e-3);
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsAtRest) {
    float widest = 0;
    TweenShakeScale(_node, 0.3F, {.strength = 0.05F});
    for (int i = 0; i < 18; ++i) {
        Step();
        widest = std::max(widest, glm::distance(_node.LocalScale(), Vec3(1)));
    }
    // Accepts about 0.04 to 0.05: the shake must come near its strength, and exceed it by no more
    // than rounding.
    EXPECT_NEAR(widest, 0.045, 0.0051);
    EXPECT_EQ(_node.LocalScale(), Vec3(1));
}

} // namespace
} // namespace qa

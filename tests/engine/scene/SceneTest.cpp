/*
 * Exercises the node tree on one small fixture: activity, reparenting, destruction, pooling and
 * routines. A is active with a Probe, and below it lie the inactive B with its child C, and the
 * active D. Probes note their lifecycle calls, while handles show whether an object still counts
 * as alive. Time moves on only when a test calls Step or Play, so delays can be checked to the
 * frame.
 */
#include "engine/scene/FrameClock.h"
#include "engine/scene/NodePool.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"

namespace qa {

QA_COMPONENT(Probe);
QA_COMPONENT(SpecialProbe);

namespace {

using testing::ElementsAre;

class SceneTest : public EngineTest {
protected:
    static std::string NamesOf(const std::vector<Probe*>& probes) {
        std::string names;
        for (const Probe* probe : probes) {
            names += probe->GetNode().Name();
        }
        return names;
    }

    // The prototype links to its own child Hand, so a test can see whether that link still works
    // after an object has been through the pool.
    NodePool<Probe>& MakePool() {
        Define(R"(<node id="Pooled"><Probe other="Hand"/><node name="Hand"><Probe/></node></node>)");
        Probe& prototype = *Resolve<Templates>().Prototype("Pooled").Get<Probe>();
        return _engine.Services().Emplace<NodePool<Probe>>(prototype, 1, "Things");
    }

    // The members below point into this tree and are found once, in declaration order, so _a must
    // stay first.
    Node& _a = Load(R"(<node name="A"><Probe/>
        <node name="B" active="false"><Probe/><node name="C"><SpecialProbe/></node></node>
        <node name="D"><SpecialProbe/></node></node>)");
    Node& _b = *_a.Find("B");
    Node& _c = *_a.Find("B/C");
    Node& _d = *_a.Find("D");
};

TEST_F(SceneTest, ActivityIsInheritedAndDecidesSearches) {
    EXPECT_EQ(NamesOf(_a.FindAllInChildren<Probe>()), "AD");
    EXPECT_EQ(NamesOf(_a.FindAllInChildren<Probe>(Inactive::Include)), "ABCD");
    EXPECT_EQ(_a.FindInChildren<SpecialProbe>(), _d.Get<Probe>());
    Node& leaf = _c.AddChild("Leaf");
    EXPECT_EQ(leaf.FindInParents<Probe>(), _a.Get<Probe>());
    EXPECT_EQ(leaf.FindInParents<Probe>(Inactive::Include), _c.Get<Probe>());

    // C's Probe sleeps until B is switched on, which gives "awake on". Switching A off gives
    // "off", leaving A's tree for the root gives "on", and disabling the component gives the last
    // "off".
    _b.SetActive(true);
    _a.SetActive(false);
    _c.SetParent(nullptr);
    _c.Get<Probe>()->SetEnabled(false);
    EXPECT_EQ(_c.Get<Probe>()->calls, "awake on off on off ");
    EXPECT_TRUE(_b.IsActiveSelf() && !_b.IsActive() && leaf.IsActive());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementOrTheLocalOne) {
    Node& hearse =
        Load(R"(<node pos="5 0 1" rot="0 90 0" scale="2"><node name="Coffin" pos="0 1 1" rot="10 0 0"/></node>)");
    Node& grave = Load(R"(<node pos="-3 0 0" rot="0 -30 0" scale="0.5"/>)");
    Node& coffin = hearse.Child(0);
    // The local offset (0, 1, 1) doubles to (0, 2, 2), the quarter turn about the upright axis
    // makes it (2, 2, 0), and adding (5, 0, 1) gives (7, 2, 1).
    EXPECT_LT(glm::distance(coffin.Position(), Vec3(7, 2, 1)), 1e-5F);

    const Mat4 before = coffin.WorldMatrix();
    coffin.SetParent(&grave);
    for (int column = 0; column < 4; ++column) {
        EXPECT_LT(glm::distance(coffin.WorldMatrix()[column], before[column]), 1e-4F);
    }
    // The heading follows a turn of any parent, however it was last asked for.
    const Vec3 heading = coffin.Forward();
    grave.SetRotation(grave.Rotation() * glm::angleAxis(glm::radians(90.0F), AxisUp));
    EXPECT_LT(glm::distance(coffin.Forward(), glm::angleAxis(glm::radians(90.0F), AxisUp) * heading), 1e-4F);
    const Vec3 local = coffin.LocalPosition();
    coffin.SetParent(nullptr, Keep::Local);
    EXPECT_EQ(coffin.Position(), local);
    EXPECT_LT(glm::distance(coffin.Forward(), coffin.LocalRotation() * AxisForward), 1e-6F);
    // C lies below A, so this move would close a loop in the tree.
    EXPECT_THROW(_a.SetParent(&_c), std::logic_error);
}

TEST_F(SceneTest, DestructionIsImmediateForEveryoneButTheMemory) {
    const int nodes = Resolve<Scene>().NodeCount();
    Probe& probe = *_d.Get<Probe>();
    const Handle<Probe> handle = &probe;
    _d.Destroy();
    // A second call changes nothing: the Probe notes a single "destroy".
    _d.Destroy();
    EXPECT_FALSE(handle);
    EXPECT_EQ(_a.Find("D"), nullptr);
    // The Probe may still be read here, because its node is not released until the next Step.
    EXPECT_EQ(probe.calls, "awake on off destroy ");
    Step();
    EXPECT_EQ(Resolve<Scene>().NodeCount(), nodes - 1);
}

TEST_F(SceneTest, AHandlerMayDestroyItsOwnerAndItsParentInMidRaise) {
    Probe& probe = *_d.Get<Probe>();
    int lateCalls = 0;
    // Destroying D from inside its own "off" must not note a second "off", and the next handler,
    // which has the same owner, must no longer run. The Destroyed handler then takes the parent
    // down while D is still being destroyed.
    probe.Disabled += {&probe, [this] { _d.Destroy(); }};
    probe.Disabled += {&probe, [&] { ++lateCalls; }};
    probe.Destroyed += {&probe, [this] { _a.Destroy(); }};
    _d.SetActive(false);
    EXPECT_EQ(probe.calls, "awake on off destroy ");
    EXPECT_EQ(lateCalls, 0);
    Step();
    EXPECT_EQ(Resolve<Scene>().NodeCount(), 1);
}

TEST_F(SceneTest, DelayedDestructionCountsGameTime) {
    const Handle<Node> soon = &_d;
    const Handle<Node> later = &_b;
    _d.DestroyLater();
    // At 60 steps a second 0.1 s is six steps: B outlives the five below and goes with the sixth.
    // The 20 steps at time scale 0 don't count towards it, yet D, which has no delay, goes during
    // them.
    _b.DestroyLater(0.1F);
    Resolve<FrameClock>().SetTimeScale(0);
    EXPECT_TRUE(soon);
    Step(20);
    EXPECT_FALSE(soon);
    Resolve<FrameClock>().SetTimeScale(1);
    Step(5);
    EXPECT_TRUE(later);
    Step();
    EXPECT_FALSE(later);
}

TEST_F(SceneTest, APooledObjectComesBackAsSomeoneElseWithItsLinks) {
    NodePool<Probe>& pool = MakePool();
    Probe& first = pool.Take();
    const Handle<Probe> handle = &first;
    const Handle<Probe> hand = first.other;
    const Handle<Node> passenger = &_d;
    _d.SetParent(&first.GetNode());
    first.GetNode().DestroyLater(0.05F);
    pool.Return(first);
    // Returning twice must not put the object into the pool twice, or the last Take below would
    // hand out the same one again.
    pool.Return(first);
    EXPECT_FALSE(first.GetNode().IsActive());

    Probe& second = pool.Take();
    // A second is well past the 0.05 s asked for before the return, so this shows that the pending
    // destruction doesn't hit the object's next user.
    Play(1);
    ASSERT_EQ(&second, &first);
    // The object is the same one in memory, but handles from its earlier use are empty, also those
    // to its children. The link inside it works again.
    EXPECT_FALSE(handle || hand);
    EXPECT_TRUE(passenger && second.other->IsAlive() && second.IsActiveAndEnabled());
    EXPECT_NE(&pool.Take(), &second);
}

TEST_F(SceneTest, PooledObjectsAreTakenBackBeforeTheirParentGoes) {
    NodePool<Probe>& pool = MakePool();
    Probe& carrier = pool.Take();
    carrier.GetNode().SetParent(&_c);
    // One pooled object now sits inside another, which itself hangs below A. Destroying A must
    // bring both back.
    pool.Take().GetNode().SetParent(&carrier.other->GetNode());
    _a.Destroy();
    Step();
    EXPECT_EQ(pool.TakenCount(), 0);
    EXPECT_EQ(pool.Take().GetNode().Path(), "Pools/Things/Pooled");
}

// The waits are taken by value because a coroutine keeps its parameters across suspensions, while
// a reference to the caller's temporary list would dangle. The frames vector is held by pointer
// and must outlive the routine.
Routine Note(std::vector<std::int64_t>* frames, std::vector<Wait> waits) {
    for (const Wait wait : waits) {
        co_await wait;
        frames->push_back(Resolve<FrameClock>().FrameCount());
    }
}

Routine DestroyAndFail(Node* node) {
    co_await Wait::NextFrame();
    node->Destroy();
    // The routine runs on after destroying its own node, and the name can still be read since the
    // memory is not yet released.
    throw std::runtime_error("failed " + node->Name());
}

TEST_F(SceneTest, RoutinesWaitForFramesAndSecondsAndStopWithTheirOwner) {
    std::vector<std::int64_t> frames;
    std::vector<std::int64_t> never;
    Probe& probe = *_a.Get<Probe>();
    Resolve<FrameClock>().SetTimeScale(2);
    probe.StartRoutine(
        Note(&frames, {Wait::NextFrame(), Wait::EndOfFrame(), Wait::Seconds(1), Wait::UnscaledSeconds(1)}));
    probe.StopRoutine(probe.StartRoutine(Note(&never, {Wait::NextFrame()})));
    _c.Get<Probe>()->StartRoutine(Note(&never, {Wait::NextFrame()}));
    _d.Get<Probe>()->StartRoutine(Note(&never, {Wait::NextFrame()}));
    // Switching D off ends the routine started above for good, so switching it on again doesn't
    // resume it. The one started afterwards does run.
    _d.SetActive(false);
    _d.SetActive(true);
    _d.Get<Probe>()->StartRoutine(DestroyAndFail(&_d));

    const ExpectedErrors errors;
    Play(2);
    // The end of frame 1 is still frame 1. At time scale 2 a game second takes 30 frames, up to
    // 31, and an unscaled second takes 60 more, up to 91.
    EXPECT_THAT(frames, ElementsAre(1, 1, 31, 91));
    EXPECT_THAT(never, ElementsAre());
    EXPECT_THAT(errors.Lines(), ElementsAre("failed D"));
}

TEST_F(SceneTest, AnExceptionInTheTickIsLoggedAndTheFrameStillEnds) {
    const ExpectedErrors errors;
    const Handle<Node> doomed = &_d;
    _d.DestroyLater();
    // The tick throws by using an empty handle, and D's pending destruction must still be carried
    // out in the same frame.
    _engine.Step({this, [] { Handle<Node>()->Destroy(); }});
    EXPECT_FALSE(doomed);
    EXPECT_THAT(errors.Lines(), ElementsAre("An empty handle to a Node was used"));
}

} // namespace
} // namespace qa

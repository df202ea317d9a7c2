/*
 * Walks an agent through small scenes of areas, walls and rooms and checks where it ends up. Walk
 * places the walker, sets the destination and hands over to Finish, which repeats Advance until
 * the agent's own destination is reached. Advance moves the node by hand towards the steering
 * target and casts a ray along the step, so a path through a wall fails the test even if the walk
 * arrives. These helpers share one walker, one agent and one trail; the trail is cleared at the
 * start of each Walk.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/object/Rng.h"
#include "engine/scene/Physics.h"
#include "support/EngineTest.h"

namespace qa {
namespace {

using testing::HasSubstr;

constexpr LayerMask Walls = 1;

/// Walls also have colliders, by which the tests see a walker cross one. A room has its doorway towards +z.
constexpr std::string_view Buildings = R"x(
    <node id="Wall" params="length=3">
        <NavObstacle size="$length 1 0.04"/><BoxCollider size="$length 1 0.04"/>
    </node>
    <node id="Room" params="open=true">
        <node use="Wall" pos="0 0 -1.5"/>
        <node use="Wall" pos="-1.5 0 0" rot="0 90 0"/>
        <node use="Wall" pos="1.5 0 0" rot="0 90 0"/>
        <node use="Wall" pos="-0.8625 0 1.5" length="1.275"/>
        <node use="Wall" pos="0.8625 0 1.5" length="1.275"/>
        <node use="Wall" pos="0 0 1.5" if="$(not open)"/>
        <node name="Desk" pos="0 0 -1.1" active="false"><NavObstacle size="1 1 0.4"/></node>
    </node>)x";

// The two front walls are 1.275 long and centred 0.8625 from the middle, so each ends at 0.225 and
// the doorway between them is 0.45 wide.
constexpr std::string_view OneRoom = R"(<node>
    <NavMeshSurface/><NavArea size="10"/><node use="Room"/>
</node>)";

class NavigationTest : public EngineTest {
protected:
    NavigationTest() { Define(Buildings); }

    /// One frame of a character's walk. False once it has arrived.
    bool Advance(float stride) {
        const Vec3 position = _walker.Position();
        // Arrival is measured against the agent's own destination, which can differ from the place
        // asked for; Walk returns the distance that is left.
        if (glm::distance(position, _agent.Destination()) < 0.01F) {
            return false;
        }
        const Vec3 corner = _agent.SteeringTarget();
        const float distance = glm::distance(position, corner);
        const Ray way{position, Normalized(corner - position)};
        // The ray is no longer than this step, so a wall beyond the next corner does not count.
        EXPECT_FALSE(Resolve<Physics>().Raycast(way, std::min(distance, stride), Walls)) << "walked into a wall";
        // A stride longer than the way to the corner ends on the corner; overshooting it could
        // carry the walker into the wall it is rounding.
        _walker.SetPosition(distance < stride ? corner : way.At(stride));
        _trail.push_back(_walker.Position());
        return true;
    }

    // Returns void because ASSERT_LT leaves the function without a value. With the default stride,
    // 5000 frames allow a walk of 150 units.
    void Finish(float stride = 0.03F) {
        for (int frame = 0; Advance(stride); ++frame) {
            ASSERT_LT(frame, 5000) << "the walk stalled";
        }
    }

    /// How far from `to` the walk ends.
    float Walk(Vec3 from, Vec3 to, float stride = 0.03F) {
        _trail.clear();
        _walker.SetPosition(from);
        EXPECT_TRUE(_agent.SetDestination(to));
        Finish(stride);
        return glm::distance(_walker.Position(), to);
    }

    Node& _walker = Load(R"(<node><NavMeshAgent speed="0.8"/></node>)");
    // Initialised from the walker, so it has to be declared after it.
    NavMeshAgent& _agent = *_walker.Get<NavMeshAgent>();
    std::vector<Vec3> _trail;
    Inject<Navigation> _navigation;
};

TEST_F(NavigationTest, RandomWalksThroughATownOfCrookedRoomsAllArrive) {
    const Node& town = Load(R"x(<node>
        <NavMeshSurface/><NavArea size="22" cost="3"/><NavArea size="22 1 0.8"/><NavArea size="0.8 1 22"/>
        <repeat count="16">
            <node use="Room" pos="$(i % 4 * 5.13 - 7.7) 0 $(floor(i / 4) * 5.07 - 7.6)" rot="0 $(i * 22.5) 0"/>
        </repeat>
    </node>)x");
    // A fixed seed makes each run take the same walks, so a reported walk number can be repeated.
    Rng rng(1);
    const auto anywhere = [&] {
        const Node& room = town.Child(rng.Range(0, town.ChildCount()));
        // The inner faces of the walls are at 1.48, so 1.43 may be closer to a wall than the
        // agent's clearance allows. Starting at -0.8 keeps clear of the desk, whose front edge is
        // at -0.9. The outside points lie just behind the back wall, from where the doorway is on
        // the far side.
        const Vec3 inside(rng.Range(-1.43F, 1.43F), 0, rng.Range(-0.8F, 1.43F));
        const Vec3 outside(rng.Range(-1.5F, 1.5F), 0, rng.Range(-2.2F, -1.57F));
        return room.ToWorld(rng.Unit() < 0.7F ? inside : outside);
    };
    for (int walk = 0; walk < 400 && !HasFailure(); ++walk) {
        const Vec3 from = anywhere();
        const Vec3 to = anywhere();
        EXPECT_LT(Walk(from, to, rng.Range(0.03F, 0.4F)), 0.01F) << "walk " << walk;
    }
}

TEST_F(NavigationTest, AWalkInTheOpenIsOneStraightLine) {
    Load(R"(<node><NavMeshSurface/><NavArea size="20"/></node>)");
    Rng rng(2);
    for (int walk = 0; walk < 50; ++walk) {
        const Vec3 from(rng.Range(-9.0F, 9.0F), 0, rng.Range(-9.0F, 9.0F));
        const Vec3 to(rng.Range(-9.0F, 9.0F), 0, rng.Range(-9.0F, 9.0F));
        // The path leaves out the start and has no needless corners, so in the open it holds the
        // goal alone.
        EXPECT_THAT(_navigation->FindPath(AgentType::Walker, from, to), testing::ElementsAre(to));
    }
}

TEST_F(NavigationTest, AGoalThatCannotBeReachedBecomesTheNearestPlaceThatCan) {
    Load(R"(<node>
        <NavMeshSurface/><NavArea size="12"/><node use="Room"/><node use="Room" pos="4 0 0" open="false"/>
    </node>)");
    const Vec3 start(-4, 0, 4);
    // The goal is 0.1 inside the front edge of the desk, and the agent's clearance adds about
    // 0.13. An inactive obstacle therefore still blocks the way.
    EXPECT_NEAR(Walk(start, {0, 0, -1}), 0.23F, 0.06F) << "in a desk that is not shown yet";
    EXPECT_NEAR(Walk(start, {4, 0, 1}), 0.65F, 0.06F) << "in a closed room";
    // The area ends at x = -6, which is 94 from the goal; the clearance at the edge adds the rest.
    EXPECT_NEAR(Walk(start, {-100, 0, 0}), 94.1F, 0.06F) << "off the map";
    EXPECT_NEAR(Walk(start, {-3, 2, 0}), 2, 0.01F) << "in the air";
    EXPECT_TRUE(_navigation->CanReach(AgentType::Walker, start, {0, 0, 0}, 0.01F));
    // The closest the walker gets is outside the front wall, about 1.65 from the centre of the
    // closed room and so well beyond the tolerance of 0.3.
    EXPECT_FALSE(_navigation->CanReach(AgentType::Walker, start, {4, 0, 0}, 0.3F));
}

TEST_F(NavigationTest, APlaceBetweenDeskAndWallIsEnteredAndLeftFromTheInside) {
    Load(OneRoom);
    // The desk ends at z = -1.3 and the wall begins at -1.48. A gap of 0.18 is too narrow for the
    // clearance on both sides, yet the place has to be reached exactly.
    const Vec3 chair(0, 0, -1.4F);
    const Vec3 behindTheWall(0, 0, -2);
    EXPECT_LT(Walk(behindTheWall, chair), 0.01F);
    EXPECT_LT(Walk(chair, behindTheWall), 0.01F);
}

TEST_F(NavigationTest, WalkersWhoStartOffTheMeshOrAreTeleportedArrive) {
    Load(OneRoom);
    const Vec3 goal(1, 0, 0);
    EXPECT_LT(Walk({30, 0, -7}, goal), 0.01F);
    EXPECT_LT(Walk({0, 0.3F, -1}, goal), 0.01F);

    _walker.SetPosition({0, 0, 4});
    _agent.SetDestination(goal);
    Advance(0.1F);
    // The destination is not set again, so the agent has to notice the jump itself. From here the
    // straight line to the goal crosses the back wall, which Advance would report.
    _walker.SetPosition({0, 0, -4});
    Finish();
    EXPECT_LT(glm::distance(_walker.Position(), goal), 0.01F);
}

TEST_F(NavigationTest, WalkersKeepToThePavementAndVehiclesToTheRoad) {
    Load(R"(<node>
        <NavMeshSurface/><NavMeshSurface agentType="Vehicle" radius="0.4"/>
        <NavArea center="4 0 0" size="0.8 1 8.8"/><NavArea center="0 0 4" size="8.8 1 0.8"/>
        <NavArea size="14" cost="4"/>
        <NavArea for="Vehicle" center="-4 0 0" size="2 1 10"/><NavArea for="Vehicle" center="0 0 -4" size="10 1 2"/>
    </node>)");
    EXPECT_LT(Walk({4, 0, -4}, {-4, 0, 4}), 0.01F);
    // The strip along x = 4 begins at 3.6, as does the one along z = 4. The diagonal is 11.3 long
    // against 16 by the strips, so only the higher cost of the open ground keeps the walker off
    // it.
    EXPECT_TRUE(std::ranges::all_of(_trail, [](Vec3 at) { return std::max(at.x, at.z) > 3.5F; }));

    _agent.SetType(AgentType::Vehicle);
    EXPECT_LT(Walk({4, 0, -4}, {-4, 0, 4}), 0.01F);
    // The roads reach in to -3, and the vehicle's radius of 0.4 keeps its centre beyond -3.4.
    EXPECT_TRUE(std::ranges::all_of(_trail, [](Vec3 at) { return std::min(at.x, at.z) < -3.2F; }));
}

TEST_F(NavigationTest, BuildersUseTheSiteTheyAreOnWhereverItIsPut) {
    constexpr std::string_view Site = R"(<node>
        <NavMeshSurface agentType="Builder"/><NavArea for="Builder" size="1.5"/>
    </node>)";
    Node& first = Load(Site);
    Node& second = Load(Site);
    second.SetPosition({20, 0.5F, 5});
    // Scaled by 4, the area of 1.5 becomes 6 wide and covers x from 17 to 23 and z from 2 to 8, so
    // both ends of the first walk lie on it.
    second.SetLocalScale({4, 1, 4});
    _agent.SetType(AgentType::Builder);
    EXPECT_LT(Walk({18, 0.5F, 3}, {22, 0.5F, 7}), 0.01F);
    EXPECT_LT(Walk({-0.5F, 0, 0}, {0.5F, 0, 0}), 0.01F);

    first.SetActive(false);
    second.Destroy();
    // With no site left the call reports failure, but the agent still takes the place as its
    // destination and heads straight for it.
    EXPECT_FALSE(_agent.SetDestination({3, 0, 3}));
    Finish();
    EXPECT_LT(glm::distance(_walker.Position(), Vec3(3, 0, 3)), 0.01F);
}

TEST_F(NavigationTest, ReportsMistakesInShapes) {
    // An area without a "for" does not serve vehicles, so this surface has nothing to stand on.
    EXPECT_THAT(ErrorOf(R"(<node><NavMeshSurface agentType="Vehicle"/><NavArea/></node>)"),
                HasSubstr("no NavArea for Vehicle"));
    EXPECT_THAT(ErrorOf(R"(<node><NavArea cost="0"/></node>)"), HasSubstr("cost must be"));
    EXPECT_THAT(ErrorOf(R"(<node><NavObstacle size="1 1 0"/></node>)"), HasSubstr("size must be"));
}

} // namespace
} // namespace qa

/*
 * Casts rays against box colliders and checks which node is hit as boxes are layered, turned,
 * pooled, destroyed or kept moving. Hit reduces a cast to the name of the node it finds. A ray
 * without values starts at the origin and points along +z, so most boxes are set up on that axis.
 */
#include "engine/scene/BoxCollider.h"
#include "engine/scene/NodePool.h"
#include "engine/scene/Physics.h"
#include "support/EngineTest.h"

namespace qa {
namespace {

constexpr LayerMask Obstacles = 1U << 11U;
constexpr LayerMask Doors = 1U << 12U;

class PhysicsTest : public EngineTest {
protected:
    /// The name of the node that the ray hits.
    std::string Hit(Ray ray, float length, LayerMask layers) {
        const auto hit = _physics->Raycast(ray, length, layers);
        return hit ? hit->collider->GetNode().Name() : "nothing";
    }

    Inject<Physics> _physics;
};

TEST_F(PhysicsTest, HitsTheNearestBoxOnItsLayersWithinItsLengthButNotTheOneItStartsIn) {
    Load(R"(<node>
        <node name="Far" layer="11" pos="0 0 3"><BoxCollider center="0 0.5 0"/></node>
        <node name="Near" layer="11" pos="0 0 2"><BoxCollider center="0 0.5 0"/></node>
        <node name="Self" layer="11"><BoxCollider center="0 0.25 0" size="0.5"/></node>
        <node name="Flat" layer="11" pos="0 0 0.5" scale="0"><BoxCollider/></node>
        <node name="Door" layer="12" pos="0 0 1"><BoxCollider size="1 1 0"/></node>
    </node>)");
    // Near begins at z = 1.5 and Far at 2.5, although Far is loaded first. The ray starts in Self,
    // which is ignored, and Flat has no extent at all. It runs along the bottom faces at y = 0,
    // and touching them counts as a hit.
    EXPECT_EQ(Hit({}, 4, Obstacles), "Near");
    EXPECT_EQ(Hit({}, Physics::Unlimited, Obstacles), "Near");
    // The door has no thickness but is still hit, at z = 1.
    EXPECT_EQ(Hit({}, 4, Obstacles | Doors), "Door");
    // Ends 0.1 short of the nearest box.
    EXPECT_EQ(Hit({}, 1.4F, Obstacles), "nothing");
    EXPECT_EQ(Hit({{0, 0, 0}, -AxisForward}, 4, Obstacles), "nothing");
    EXPECT_EQ(Hit({{0, 1.1F, 0}}, 4, Obstacles), "nothing");
}

TEST_F(PhysicsTest, FollowsTheTurnAndScaleOfParents) {
    Load(R"(<node pos="0 0 10" rot="0 45 0" scale="2"><node layer="11"><BoxCollider/></node></node>)");
    const auto hit = _physics->Raycast({{0.5F, 0, 0}}, Physics::Unlimited, Obstacles);
    ASSERT_TRUE(hit);
    // The box is 2 wide after scaling and stands on its corner to the ray, reaching √2 from its
    // centre. At x = 0.5 its surface is 0.5 further back, at 10 - √2 + 0.5.
    EXPECT_NEAR(hit->distance, 10.5F - std::sqrt(2.0F), 1e-3F);
    EXPECT_NEAR(glm::distance(hit->point, Vec3(0.5F, 0, hit->distance)), 0, 1e-5F);
}

TEST_F(PhysicsTest, ForgetsBoxesThatAreSwitchedOffPooledOrDestroyed) {
    Node& original = Load(R"(<node name="Box" layer="11" pos="0 0 2"><BoxCollider/></node>)");
    NodePool<BoxCollider> pool(*original.Get<BoxCollider>(), 1, "Boxes");
    original.SetActive(false);
    EXPECT_EQ(Hit({}, 3, Obstacles), "nothing");

    BoxCollider& box = pool.Take();
    // The original is switched off, so the box that is hit must be the pool's copy, which bears
    // the same name.
    EXPECT_EQ(Hit({}, 3, Obstacles), "Box");
    pool.Return(box);
    EXPECT_EQ(Hit({}, 3, Obstacles), "nothing");

    original.SetActive(true);
    EXPECT_EQ(Hit({}, 3, Obstacles), "Box");
    original.Destroy();
    // The destroyed node is given a step to go before the next cast.
    Step();
    EXPECT_EQ(Hit({}, 3, Obstacles), "nothing");
}

TEST_F(PhysicsTest, ShortRaysInAMovingCrowdFindWhatLongOnesDo) {
    Node& crowd = Load(R"x(<node><repeat count="120">
        <node layer="11" pos="$(rand(i) * 40 - 20) 0 $(rand(i + 500) * 4 - 2)" rot="0 $(i * 37) 0">
            <BoxCollider center="0 0 0.3" size="0.3 1 0.8"/>
        </node>
    </repeat></node>)x");
    int hits = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        for (const auto& walker : crowd.Children()) {
            // Each walker casts right after its own move, while others have yet to move in this
            // frame, so a cast must see positions that are up to date. The origin lies inside the
            // walker's own box, which is therefore not hit.
            walker->SetPosition(walker->Position() + walker->Forward() * 0.09F);
            const Ray ray{walker->Position(), walker->Forward()};
            const auto near = _physics->Raycast(ray, 1.5F, Obstacles);
            const auto far = _physics->Raycast(ray, Physics::Unlimited, Obstacles);
            // The long ray serves as the reference: if its nearest hit is within 1.5 the short ray
            // must find the same collider, otherwise none.
            ASSERT_EQ(near ? near->collider : nullptr, far && far->distance <= 1.5F ? far->collider : nullptr);
            hits += near ? 1 : 0;
        }
    }
    // Out of 4800 casts enough must hit something, or the comparison above would prove little.
    EXPECT_GT(hits, 500);
}

} // namespace
} // namespace qa

/*
 * Checks how prefabs are found and copied by component class, and how random picks follow their
 * weights. The prefab tests define templates in XML, let Prefabs index them and then ask by type.
 * The random tests need only a container with a seeded Random.
 */
#include <array>

#include "engine/scene/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "game/data/Prefabs.h"
#include "game/data/Random.h"
#include "support/EngineTest.h"

namespace qa {
namespace {

class Hearse : public Component {};
// Derived from Hearse so that a lookup by base class would wrongly find it.
class GoldHearse : public Hearse {};
QA_COMPONENT(Hearse);
QA_COMPONENT(GoldHearse);

using PrefabsTest = EngineTest;

TEST_F(PrefabsTest, FindsTemplatesByTheirExactClassInOrder) {
    Define(R"(<node id="Prefabs/Gold" name="Gold"><GoldHearse/></node>
              <node id="Props/Wreck" name="Wreck"><Hearse/></node>
              <node id="Prefabs/Old" name="Old"><Hearse/></node>
              <node id="Prefabs/New" name="New"><Hearse/><node><BoxCollider/></node></node>)");
    Prefabs prefabs;
    prefabs.Initialize();

    // Only Old and New count: Gold holds the derived class, and Wreck lies outside Prefabs/.
    EXPECT_EQ(prefabs.LoadAllPrefabs<Hearse>().size(), 2U);
    EXPECT_EQ(prefabs.LoadPrefab<Hearse>()->GetNode().Name(), "Old");
    EXPECT_EQ(prefabs.LoadPrefab<Hearse>([](Hearse& car) { return car.GetNode().ChildCount() > 0; })->GetNode().Name(),
              "New");
    // The collider sits on a child of New, and only a template's own node is looked at.
    EXPECT_EQ(prefabs.CopyPrefab<BoxCollider>(), nullptr);

    const Hearse* copy = prefabs.CopyPrefab<Hearse>(nullptr, "Mine");
    // Without a parent the copy is placed under the root, with the given name.
    EXPECT_EQ(&copy->GetNode(), Root().Find("Mine"));
    EXPECT_TRUE(copy->IsActiveAndEnabled());
}

TEST(RandomTest, AWeightedPickFollowsTheWeightsAndNeverTakesAWeightlessItem) {
    Container services;
    // A fixed seed makes the picks the same on each run.
    services.Emplace<Random>(7);
    const std::vector<float> weights{0, 1, 0, 3, 0};
    std::array<int, 5> picks{};
    for (int i = 0; i < 4000; ++i) {
        ++picks.at(Random::GetRandomItemIndex(weights));
    }

    EXPECT_EQ(picks[1] + picks[3], 4000);
    // Weight 1 of 4 in total gives about 1000 of 4000 picks; the usual spread is near 27, so 100
    // leaves ample room.
    EXPECT_NEAR(picks[1], 1000, 100);
    // With nothing to pick from, the index is -1 and a pointer is null.
    EXPECT_EQ(Random::GetRandomItemIndex({}), -1);
    EXPECT_EQ(Random::GetRandomItem(std::vector<RandomItem<int>>{{5, 0}, {6, 2}}).Type, 6);
    EXPECT_EQ(Random::RandomValue(std::vector<const char*>{}), nullptr);
}

} // namespace
} // namespace qa

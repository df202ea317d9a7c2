/*
 * Checks the figures and effects of the real content, not definitions made up for the occasion.
 * Each case loads a node by its id, drives its Animator or ParticleSystem, and looks at the
 * meshes, joints or tools that result. Renaming a joint, a tool or a state in the content
 * therefore breaks these cases too.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleViews.h"
#include "engine/content/ContentLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/TestFiles.h"

namespace qa {
namespace {

class FigureTest : public EngineTest {
protected:
    FigureTest() : EngineTest(ContentFolder()) {}
};

TEST_F(FigureTest, EverySkinKeepsToTheTriangleBudget) {
    constexpr std::size_t MostTriangles = 350;
    int skins = 0;
    for (const std::string& id : Resolve<ContentLibrary>().Ids("model")) {
        // The prefix alone marks a model as a skin; the count below keeps the case from passing
        // when none matches.
        if (!id.starts_with("Skins/")) {
            continue;
        }
        ++skins;
        std::size_t triangles = 0;
        for (const MeshRenderer* part :
             Load("<node use='Figure' skin='" + id + "'/>").FindAllInChildren<MeshRenderer>()) {
            EXPECT_TRUE(part->GetMesh()) << id << " " << part->GetNode().Name();
            // The budget is for the whole figure, so the triangles of its parts are added up.
            triangles += part->GetMesh().Triangles().size();
        }
        EXPECT_LE(triangles, MostTriangles) << id;
    }
    EXPECT_GT(skins, 0);
}

TEST_F(FigureTest, AWalkerCarriesWithBothHandsInFront) {
    Node& figure = Load("<node use='Figure'/>");
    figure.Get<Animator>()->SetFloat("speed", 1);
    figure.Get<Animator>()->SetFloat("push", 1);
    Play(1);
    Resolve<Scene>().PrepareToDraw();
    EXPECT_GT(figure.Find("HandL")->Position().z, 0.08);
    EXPECT_GT(figure.Find("HandR")->Position().z, 0.08);
}

TEST_F(FigureTest, AToolIsInHandOnlyDuringItsWork) {
    Node& figure = Load("<node use='Figure'/>");
    const auto holds = [&](std::string_view tool) { return figure.Find(tool)->IsActiveSelf(); };
    EXPECT_FALSE(holds("Hammer"));
    // No step is taken between the calls and the checks: tools change hands together with the
    // state, even while the 0.1 s fade has yet to run.
    figure.Get<Animator>()->Play("hammering");
    EXPECT_TRUE(holds("Hammer"));
    figure.Get<Animator>()->CrossFade("drinking", 0.1F);
    EXPECT_FALSE(holds("Hammer"));
    EXPECT_TRUE(holds("Cup"));
}

TEST_F(FigureTest, APuffIsShownWhereItsNodeIsAndOnlyForDrawing) {
    Node& puff = Load("<node use='Effects/Puff' pos='20 0 0'/>");
    // Kept as a reference, so each check sees what the latest PrepareToDraw left in the list.
    const std::vector<MeshInstance>& instances = puff.Get<ParticleMeshes>()->Instances();
    puff.Get<ParticleSystem>()->Play();
    Play(0.3F);
    EXPECT_TRUE(instances.empty());
    Resolve<Scene>().PrepareToDraw();
    ASSERT_FALSE(instances.empty());
    // The particles spread around the node, hence the wide tolerance; it still tells world
    // positions from ones relative to the node, which would be near 0.
    EXPECT_NEAR(instances[0].world[3].x, 20, 1);
    Play(2);
    Resolve<Scene>().PrepareToDraw();
    EXPECT_TRUE(instances.empty());
}

} // namespace
} // namespace qa

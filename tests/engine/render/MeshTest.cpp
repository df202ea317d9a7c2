/*
 * Builds meshes from shape markup and checks their geometry, paint, sharing and error messages.
 * NodeWith wraps the shapes in a renderer node; MeshOf loads that node and takes its mesh, while
 * the test of mistakes passes the same text to ErrorOf. VolumeOf turns a mesh into one number that
 * goes wrong if a face is missing or turned inward.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "support/EngineTest.h"

namespace qa {
namespace {

class MeshTest : public EngineTest {
protected:
    static std::string NodeWith(const std::string& shapes) {
        return "<node><MeshRenderer>" + shapes + "</MeshRenderer></node>";
    }

    Mesh MeshOf(const std::string& shapes) { return Load(NodeWith(shapes)).Get<MeshRenderer>()->GetMesh(); }
};

/// Right only when the surface is closed and every face points outward.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (const Triangle& triangle : mesh.Triangles()) {
        // Each triangle adds the signed volume of a tetrahedron to this point. From the origin, a
        // face in a plane through it would add nothing, and its absence would go unseen. From
        // here, the 2 by 2 base of a box at y = 0 counts for 20/3.
        const Vec3 offCenter(3, 5, 7);
        volume += glm::dot(triangle[0] - offCenter, glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
    }
    return volume / 6;
}

TEST_F(MeshTest, ShapesAreClosedFaceOutwardAndStandWhereTheyAreTold) {
    struct Case {
        const char* shapes;
        Vec3 min;
        Vec3 max;
        float volume;
    };
    // The volumes follow from plain geometry. A radius of 1.41421 with 4 sides is a square of side
    // 2, so a height of 3 gives 12. The bevelled cube loses 12 times 0.125 along its edges and 8
    // times 5/48 at its corners, leaving 17/3 of 8. Two of the outlines are the same L listed in
    // opposite directions, since the order of points must not turn the faces inward. The mirrored
    // box becomes four, each with a volume of 8 after scaling.
    const Case cases[] = {
        {R"(<box size="2 1 4" pos="1 1 0"/>)", {0, 1, -2}, {2, 2, 2}, 8},
        {R"(<box size="2" bevel="0.5"/>)", {-1, 0, -1}, {1, 2, 1}, 17.0F / 3},
        {R"(<box size="2 3 2" taper="0" lean="2 0"/>)", {-1, 0, -1}, {2, 3, 1}, 4},
        {R"(<box size="2 4 2" origin="top" rot="90 0 0"/>)", {-1, -1, -4}, {1, 1, 0}, 16},
        {R"(<wedge size="2 1 2"/>)", {-1, 0, -1}, {1, 1, 1}, 2},
        {R"(<roof size="4 1 2" hip="1"/>)", {-2, 0, -1}, {2, 1, 1}, 10.0F / 3},
        {R"(<cylinder radius="1.41421" height="3" sides="4" axis="x"/>)", {-1.5, 0, -1}, {1.5, 2, 1}, 12},
        {R"(<cone radius="1.41421" height="3" sides="4"/>)", {-1, 0, -1}, {1, 3, 1}, 4},
        {R"(<rod from="0 0 1" to="0 0 4" radius="1.41421"/>)", {-1, -1, 1}, {1, 1, 4}, 12},
        {R"(<sphere size="2 1 2" sides="62"/>)", {-1, 0, -1}, {1, 1, 1}, 2.09F},
        {R"(<dome radius="1" sides="62"/>)", {-1, 0, -1}, {1, 1, 1}, 2.09F},
        {R"(<lathe profile="1.41421 0, 1.41421 1, 0 4" sides="4"/>)", {-1, 0, -1}, {1, 4, 1}, 8},
        {R"(<extrude outline="0 0, 2 0, 2 1, 1 1, 1 3, 0 3" depth="2"/>)", {0, 0, 0}, {2, 2, 3}, 8},
        {R"(<extrude outline="0 3, 1 3, 1 1, 2 1, 2 0, 0 0" depth="2" axis="z"/>)", {0, 0, -1}, {2, 3, 1}, 8},
        {R"(<extrude outline="0 0, 2 0, 0 1" depth="2" axis="x"/>)", {-1, 0, 0}, {1, 1, 2}, 2},
        {R"(<group pos="0 1 0" scale="2"><box size="1" pos="1 0 1" mirror="x, z"/></group>)",
         {-3, 1, -3},
         {3, 3, 3},
         32},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shapes);
        const Mesh mesh = MeshOf(test.shapes);
        EXPECT_LT(glm::distance(mesh.GetBounds().min, test.min), 0.01F);
        EXPECT_LT(glm::distance(mesh.GetBounds().max, test.max), 0.01F);
        // The round shapes are made of flat faces and so only come close to the true volume; the
        // tolerance allows for that.
        EXPECT_NEAR(VolumeOf(mesh), test.volume, 0.02F);
    }
}

TEST_F(MeshTest, AConcaveOutlineIsCappedWithoutCoveringItsNotch) {
    const Mesh mesh = MeshOf(R"(<extrude outline="0 0, 3 0, 3 3, 2 3, 2 1, 1 1, 1 3, 0 3" depth="1"/>)");
    float topArea = 0;
    for (const auto& [a, b, c] : mesh.Triangles()) {
        // Only a triangle lying wholly in the top, at y = 1, has heights that add up to 3.
        topArea += a.y + b.y + c.y == 3 ? glm::length(glm::cross(b - a, c - a)) / 2 : 0;
    }
    // The outline is a square of 9 less a notch of 2; a cap drawn across the notch would give
    // more.
    EXPECT_FLOAT_EQ(topArea, 7);
}

TEST_F(MeshTest, GroupsHandTheirPaintDown) {
    const Mesh mesh = MeshOf(R"(<group color="#ff0000" glow="1"><box size="1" color2="#0000ff80"/></group>)");
    for (const Face& face : mesh.GetGeometry().faces) {
        const bool isTop = face.normal.y > 0.5F;
        // The box takes red from its group, and its own second colour is used for the top alone,
        // with an alpha of 0x80, or 128.
        EXPECT_EQ(face.color, isTop ? Pixel(0, 0, 255, 128) : Pixel(255, 0, 0, 255));
        // The half transparent top casts no shadow.
        EXPECT_EQ(face.castsShadow, !isTop);
        EXPECT_EQ(face.glow, 255);
    }
}

class VariantsProbe : public Component {
public:
    // The field is a list, so each variant element in the markup adds one mesh to it.
    void Describe(Fields& fields) override { fields("variant", variants); }

    std::vector<Mesh> variants;
};

QA_COMPONENT(VariantsProbe);

TEST_F(MeshTest, VariantsAreSharedWhenAlikeAndSurviveACopy) {
    Define(R"xml(<model id="Desk" params="level=1"><box size="$level"/></model>)xml");
    Node& node = Load(R"(<node><VariantsProbe>
        <variant/><variant use="Desk"/><variant use="Desk" level="2"/>
    </VariantsProbe></node>)");
    // Read from a copy of the node, so the meshes have to be carried over with the component.
    const std::vector<Mesh>& variants = node.Copy().Get<VariantsProbe>()->variants;
    ASSERT_EQ(variants.size(), 3U);
    // A variant that names no model is an empty mesh but keeps its place in the list.
    EXPECT_FALSE(variants[0]);
    // Without a level of its own the variant equals the plain model and must be the same mesh, not
    // a second one.
    EXPECT_EQ(variants[1], Resolve<Meshes>().Get("Desk"));
    EXPECT_EQ(variants[2].GetBounds().max.y, 2);
}

TEST_F(MeshTest, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<blob/>)", "<blob>: no such shape"},
        {R"(<box/>)", R"(<box> needs "size")"},
        {R"(<box size="1 0 1"/>)", "<box>: every measure must be above 0"},
        {R"(<group><sphere radius="1" sides="2"/></group>)", "<sphere>: sides must be"},
        {R"(<box size="1" radius="1"/>)", R"(<box> has no field "radius")"},
        {R"(<checker size="1000" tile="0.001"/>)", "<checker>: more than"},
    };
    for (const auto& [shapes, message] : cases) {
        EXPECT_THAT(ErrorOf(NodeWith(std::string("\n") + shapes)),
                    testing::HasSubstr(std::string("test.xml:2: ") + message));
    }
}

} // namespace
} // namespace qa

/*
 * Draws a small scene into an offscreen window and reads back single pixels to see what the
 * renderer did. The fixture draws once on construction, so tests begin with the box already part
 * of the merged world and then change it. Seen draws a new frame before it reads, which means the
 * statistics read afterwards belong to that frame. IsRed recognises the lit box, and IsShaded the
 * ground where only the sky's light arrives.
 */
#include "engine/render/Camera.h"
#include "engine/render/InstancedMeshes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelPictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/world/MergedWorld.h"
#include "engine/ui/Screen.h"
#include "platform/desktop/GlWindow.h"
#include "support/EngineTest.h"

namespace qa {
namespace {

constexpr PixelSize ScreenSize{96, 128};
constexpr Vec3 BoxTop{0, 1, 0};
/// Beside the box on the screen, and in its shadow.
constexpr Vec3 InShadow{-1, 0, 0.3F};

/// A red box on a green ground, amid enough pebbles for all to be merged.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        Resolve<Screen>().Resize(ScreenSize);
        Define(R"(<model id="Cube"><box size="1" color="#ff0000"/></model>)");
        Node& level = Load(R"xml(<node>
            <node rot="30 -135 0"><Camera size="3"/></node>
            <Lighting toSun="1 1 0" sun="#808080" sky="#808080"/>
            <MeshRenderer><quad size="100" color="#00ff00"/></MeshRenderer>
            <node name="Box"><MeshRenderer use="Cube"/></node>
            <repeat count="300">
                <node pos="$(i / 5) 0 $(2 - i / 5)" scale="0.05"><MeshRenderer use="Cube"/></node>
            </repeat>
        </node>)xml");
        _box = level.Find("Box")->Get<MeshRenderer>();
        _renderer.Draw();
    }

    Pixel Seen(Vec3 point) {
        _renderer.Draw();
        const glm::ivec2 pixel(Resolve<Screen>().ToPixels(Camera::Main()->WorldToScreenPoint(point)));
        return _renderer.Screenshot().At(pixel.x, pixel.y);
    }

    bool IsRed(Vec3 point) {
        const Pixel pixel = Seen(point);
        return pixel.r > 200 && pixel.g < 20;
    }

    bool IsShaded(Vec3 point) {
        // Sun and sky each give about half the light. In the shadow the green ground keeps the
        // sky's half, near 128.
        const Pixel pixel = Seen(point);
        return pixel.r == 0 && pixel.g > 100 && pixel.g < 150;
    }

    // The renderer needs a GL context when it is constructed, so the window must be declared
    // before it; it is then also destroyed after it.
    std::unique_ptr<GlWindow> _context = GlWindow::OpenOffscreen(ScreenSize);
    Renderer _renderer;
    MeshRenderer* _box = nullptr;
};

TEST_F(RendererTest, MergesAndCullsWhatStandsStill) {
    EXPECT_TRUE(IsRed(BoxTop));
    EXPECT_LT(_renderer.Stats().drawCalls, 10);
    // Some 300 cubes of 12 triangles are more than 3600, so most of the row must have been left
    // out of this frame.
    EXPECT_LT(_renderer.Stats().triangles, 300);
    EXPECT_EQ(_renderer.Stats().keptShadowTriangles, 0);

    Camera::Main()->GetNode().SetPosition({40, 0, -40});
    _renderer.Draw();
    EXPECT_GT(_renderer.Stats().keptShadowTriangles, 0);
    // The camera now looks at bare ground far from the box, where no shadow may appear.
    EXPECT_FALSE(IsShaded({40, 0, -40}));

    Camera::Main()->GetNode().SetPosition(Vec3(0));
    EXPECT_TRUE(IsShaded(InShadow));
}

TEST_F(RendererTest, AMergedThingTakesItsShadowAlongWhenItMovesOrGoes) {
    EXPECT_TRUE(IsShaded(InShadow));

    // Moves the box straight up the screen by 2.12 units. Its height adds 0.87, so the top stays
    // just inside the 3 units that the camera shows above the middle.
    const Vec3 step(-3, 0, -3);
    _box->GetNode().SetPosition(step);
    EXPECT_FALSE(IsRed(BoxTop));
    EXPECT_FALSE(IsShaded(InShadow));
    EXPECT_TRUE(IsRed(BoxTop + step));
    EXPECT_TRUE(IsShaded(InShadow + step));

    _box->GetNode().Destroy();
    // The destroyed node is given a step to go before the next picture is taken.
    Step();
    EXPECT_FALSE(IsRed(BoxTop + step));
    EXPECT_FALSE(IsShaded(InShadow + step));
}

TEST_F(RendererTest, AMergedThingHidesAndShowsAgain) {
    _box->GetNode().SetActive(false);
    EXPECT_FALSE(IsRed(BoxTop));
    EXPECT_FALSE(IsShaded(InShadow));

    _box->GetNode().SetActive(true);
    // A mirrored scale reverses the winding of the triangles. The cube looks the same mirrored, so
    // it must still show its outside and cast the same shadow.
    _box->GetNode().SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(IsRed(BoxTop));
    EXPECT_TRUE(IsShaded(InShadow));
}

TEST_F(RendererTest, LooksChangeAMergedThing) {
    _box->SetGrayscale(true);
    const Pixel grey = Seen(BoxTop);
    EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b);
    _box->SetGrayscale(false);

    _box->SetOpacity(0.5F);
    // Sky and slanted sun light the top to about 218, and half of that is 109. The rest of the
    // pixel comes from the green ground behind.
    EXPECT_NEAR(Seen(BoxTop).r, 109, 5);
    EXPECT_GT(Seen(BoxTop).g, 50);
    _box->SetOpacity(1);

    // The mix swings by 0.5 around 0.5 once a second: after a quarter it is 1 and the box is blue,
    // after three quarters it is 0 and the box is red. Full glow takes the lighting out, so the
    // colours are exact.
    _box->SetMaterial(Material{.color = {0, 0, 1}, .mix = 0.5F, .pulse = 0.5F, .period = 1, .glow = 1});
    Play(0.25F);
    EXPECT_EQ(Seen(BoxTop), Pixel(0, 0, 255, 255));
    Play(0.5F);
    EXPECT_EQ(Seen(BoxTop), Pixel(255, 0, 0, 255));

    _box->SetCastsShadow(false);
    EXPECT_FALSE(IsShaded(InShadow));
}

TEST_F(RendererTest, CopiesOfAMeshShareOneDrawCall) {
    const int callsBefore = _renderer.Stats().drawCalls;
    const std::array<Vec3, 2> places{Vec3(-3, 0, -3), Vec3(3, 0, 3)};
    for (const Vec3 place : places) {
        Node& node = Load(R"(<node><InstancedMeshes><box size="1"/></InstancedMeshes></node>)");
        node.Get<InstancedMeshes>()->Instances().push_back({ComposeMatrix(place, NoRotation, Vec3(1)), {1, 0, 0}});
    }
    EXPECT_TRUE(IsRed(places[0] + BoxTop));
    EXPECT_TRUE(IsRed(places[1] + BoxTop));
    // The two nodes load their boxes separately, yet equal meshes are drawn together and add a
    // single call.
    EXPECT_EQ(_renderer.Stats().drawCalls, callsBefore + 1);
}

TEST_F(RendererTest, WhatHasRestedIsMergedAgain) {
    MergedWorld world;
    const auto show = [&](float x) {
        // One frame of the world. The same key is used each time, so the world can tell whether
        // the thing has moved since the last frame.
        world.Begin({});
        world.Show(1, {_box->GetMesh(), ComposeMatrix({x, 0, 0}, NoRotation, Vec3(1))});
        world.End();
    };
    // Goes on well past the merge, so that HasChanged has time to settle.
    for (int frame = 0; frame < 2 * MergedWorld::RestFrames; ++frame) {
        show(0);
    }
    EXPECT_EQ(world.Merged().size(), 1U);
    EXPECT_FALSE(world.HasChanged());
    show(1);
    EXPECT_EQ(world.Loose().size(), 1U);
    EXPECT_TRUE(world.HasChanged());
}

TEST_F(RendererTest, APictureFramesItsModelOnAClearGround) {
    Define(R"(<node id="Far" pos="9 9 9">
        <node pos="50 0 0" scale="3"><MeshRenderer use="Cube"/></node>
        <node active="false"><MeshRenderer use="Cube"/></node>
    </node>)");
    ModelPictures pictures;
    // The cube of "Far" is moved and enlarged, and its inactive child stands far away from it. The
    // frame must fit only what is visible, so both models pass the same pixel checks.
    for (const char* id : {"Cube", "Far"}) {
        const Picture picture = pictures.Render(id, {.size = PixelSize(64)});
        EXPECT_EQ(picture.At(32, 0).a, 0);
        EXPECT_EQ(picture.At(32, 5).a, 255);
        EXPECT_EQ(picture.At(32, 58).a, 255);
        // Pixels on the smoothed rim are partly transparent but must keep their full red, or the
        // picture would show a dark edge.
        const auto isSoftRed = [](Pixel pixel) { return pixel.a > 0 && pixel.a < 100 && pixel.r > 200; };
        EXPECT_TRUE(std::ranges::any_of(picture.pixels, isSoftRed));
    }
    EXPECT_THROW(pictures.Render("Nothing"), BadValue);
}

TEST_F(RendererTest, ABrokenShaderIsOneLine) {
    // The source has mistakes on two lines, so a compiler log can run over several; the message
    // has to be a single one that names the shader.
    EXPECT_THAT([] { Shader("fog", "void main() { a; }\nb", "void main() {}"); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::HasSubstr("\"fog\""), testing::Not(testing::HasSubstr("\n")))));
}

// Does not use the fixture, which would open a context.
TEST(RendererWithoutGlTest, SaysSo) {
    EXPECT_THAT([] { Renderer(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("OpenGL ES")));
}

} // namespace
} // namespace qa

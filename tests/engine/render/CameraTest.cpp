/*
 * Projects points around a tilted camera onto the screen and casts rays back through them, which
 * must meet the same points.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "support/EngineTest.h"

namespace qa {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, MapsBetweenTheWorldAndTheScreen) {
    Screen& screen = Resolve<Screen>();
    screen.Resize({500, 1000});
    Camera& camera = *Load(R"(<node pos="3 0 4" rot="30 -135 0"><Camera size="2"/></node>)").Get<Camera>();
    const Vec2 middle = screen.Size() / 2.0F;
    // A camera size of 2 spans half the height, so 500 pixels make 250 per unit. A step of one
    // along z then lands about 177 pixels to the right and 88 down.
    const float unit = middle.y / 2;

    // +Z runs right and down, +X left and down, and heights are shortened by the pitch.
    const std::pair<Vec3, Vec2> cases[] = {{{0, 0, 0}, {0, 0}},
                                           {{0, 0, 1}, {0.7071F, -0.3536F}},
                                           {{1, 0, 0}, {-0.7071F, -0.3536F}},
                                           {{0, 1, 0}, {0, 0.866F}}};
    for (const auto& [offset, shift] : cases) {
        const Vec3 point = Vec3(3, 0, 4) + offset;
        const Vec2 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_LT(glm::distance(onScreen, middle + shift * unit), 0.1F);

        const Ray ray = camera.ScreenPointToRay(onScreen);
        // How far along the ray the point's height is reached. The pitch of 30 keeps direction.y
        // away from zero.
        const float distance = (point.y - ray.origin.y) / ray.direction.y;
        // The camera's node stands at the first point itself, so the ray has to start some way
        // behind the node.
        EXPECT_GT(distance, 0);
        EXPECT_LT(glm::distance(ray.At(distance), point), 0.001F);
    }

    EXPECT_EQ(Camera::Main(), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
} // namespace qa

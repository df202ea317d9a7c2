/*
 * Plays an hour of a new game and measures how the HUD and the signs in the world share the
 * screen. Rectangles are compared in canvas units, whether they come from the HUD's own layout or
 * from world widgets projected through the camera, and pixels are used only for counting and for
 * the size limit. The first test counts the share of the map that the side items cover. The second
 * moves the camera over the signs and checks in each view that they stay small and clear of the
 * HUD.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/core/SceneData.h"
#include "game/ui/framework/feedback/BuildingUIView.h"
#include "game/ui/framework/feedback/CollectPopup.h"
#include "game/ui/framework/hud/BaseGamePlayElement.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/rooms/RoomTabletView.h"
#include "support/GameTest.h"

namespace qa {
namespace {

constexpr float CanvasHeight = 2204;
constexpr int ScreenHeight = 960;
// About 0.4356, a float division because the canvas height is a float. A screen 540 pixels wide is
// therefore 540 / 0.4356, or about 1240 units, which is the width used below.
constexpr float PixelsPerUnit = ScreenHeight / CanvasHeight;

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The rectangles of what is drawn in a tree of widgets, each where the screen shows it.
std::vector<Rect> DrawnRects(const Node& root, const Camera* camera) {
    std::vector<Rect> rects;
    for (const Graphic* graphic : root.FindAllInChildren<Graphic>()) {
        const Node& node = graphic->GetNode();
        const auto* widget = node.Get<RectTransform>();
        // Disabled graphics and those without any size draw nothing and would only stretch the
        // bounds.
        if (widget == nullptr || !graphic->IsEnabled() || widget->LocalRect().Size() == Vec2(0)) {
            continue;
        }
        // No camera means that the widgets belong to the screen itself, and their world rectangle
        // is already in canvas units.
        if (camera == nullptr) {
            rects.push_back(widget->WorldRect());
            continue;
        }
        // Starts inside out, so that the first corner replaces both ends. All four corners are
        // projected, because the camera may turn the widget and any of them can become the
        // outermost.
        Rect rect{Vec2(1e9F), Vec2(-1e9F)};
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            const Vec2 point = camera->WorldToScreenPoint(node.ToWorld(Vec3(widget->LocalRect().At(corner), 0)));
            rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
        }
        rects.push_back(rect);
    }
    return rects;
}

// An empty list gives the inside-out rectangle back, so callers check for that first.
Rect Bounds(const std::vector<Rect>& rects) {
    Rect bounds{Vec2(1e9F), Vec2(-1e9F)};
    for (const Rect& rect : rects) {
        bounds = {glm::min(bounds.min, rect.min), glm::max(bounds.max, rect.max)};
    }
    return bounds;
}

/// An hour into a new game at 540 x 960, on the home screen with no window open.
class HudOverMapTest : public GameTest {
protected:
    HudOverMapTest() {
        Set("SkipTutorial", "false");
        Start();
        RunScript("autoplay 3600");
        // Where the player left off, and the camera back from the last room shown.
        Resolve<WindowsSystem>().CloseAllWindows();
        // Gives the closing windows and the camera time to finish, and the layout is then brought
        // up to date before anything is measured.
        RunScript("wait 3");
        Resolve<Scene>().PrepareToDraw();
    }

    static Node& Widget(std::string_view path) { return *Resolve<SceneData>().UI().Find(path); }

    /// The screen between the currency bar and the bottom row of buttons, in canvas units.
    static Rect MapBand() {
        // Heights grow upwards. The band ends at the lowest edge of the elements that are always
        // visible, or at the full canvas height if none is active.
        float top = CanvasHeight;
        for (const BaseGamePlayElement* element : Resolve<WindowsSystem>().AllGamePlayElements()) {
            if (element->GetNode().IsActive() && element->AlwaysVisible()) {
                top = std::min(top, RectTransform::Require(*element).WorldRect().min.y);
            }
        }
        const float bottom = Widget("Main/Window/Bottom").Get<RectTransform>()->WorldRect().max.y;
        return {{0, bottom}, {1240, top}};
    }
};

TEST_F(HudOverMapTest, TheSideItemsLeaveThreeQuartersOfTheMapFree) {
    ASSERT_TRUE(Widget("Main").IsActive()) << "the home screen shows";
    const Rect band = MapBand();
    RecordProperty("map_band", std::to_string(band.min.y) + " " + std::to_string(band.max.y));
    std::vector<Rect> items;
    for (const char* column : {"Main/Window/Left", "Main/Window/Right"}) {
        const std::vector<Rect> drawn = DrawnRects(Widget(column), nullptr);
        items.insert(items.end(), drawn.begin(), drawn.end());
    }
    // Counted pixel by pixel, so that what overlaps counts once.
    const int x0 = 0;
    // 1240 x 0.4356 is just over 540, so the cast gives the full width of the screen.
    const int x1 = static_cast<int>(1240 * PixelsPerUnit);
    const int y0 = static_cast<int>(band.min.y * PixelsPerUnit);
    const int y1 = static_cast<int>(band.max.y * PixelsPerUnit);
    int covered = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Takes the centre of the pixel back into canvas units: pixel 0 becomes 0.5 / 0.4356,
            // about 1.15.
            const Vec2 point = (Vec2(x, y) + 0.5F) / PixelsPerUnit;
            covered += std::ranges::any_of(items, [&](const Rect& rect) { return rect.Contains(point); }) ? 1 : 0;
        }
    }
    const float share = static_cast<float>(covered) / static_cast<float>((x1 - x0) * (y1 - y0));
    RecordProperty("side_items_share", std::to_string(share));
    EXPECT_LE(share, 0.25F) << "of the map between the bars";
    // A lower bound is needed too, since a column with nothing drawn would cover 0 and pass the
    // check above.
    EXPECT_GT(share, 0.01F) << "the side items were found";
}

TEST_F(HudOverMapTest, WorldSignsStayTheirSizeAndOutOfTheHud) {
    // DrawnRects takes a null camera to mean screen widgets, so without this the signs would be
    // measured by the wrong rule.
    ASSERT_NE(Camera::Main(), nullptr);
    // The nodes are collected once, and whether each is active is asked anew in each view.
    std::vector<const Node*> signs;
    const Node& root = Resolve<SceneData>().GetNode();
    for (const RoomTabletView* tablet : root.FindAllInChildren<RoomTabletView>()) {
        signs.push_back(&tablet->GetNode());
    }
    for (const BuildingUIView* label : root.FindAllInChildren<BuildingUIView>()) {
        signs.push_back(&label->GetNode());
    }
    for (const CollectPopup* popup : root.FindAllInChildren<CollectPopup>()) {
        signs.push_back(&popup->GetNode());
    }
    ASSERT_FALSE(signs.empty()) << "an hour in, plots are still for sale";

    std::vector<Rect> hud;
    for (const BaseGamePlayElement* element : Resolve<WindowsSystem>().AllGamePlayElements()) {
        if (element->GetNode().IsActive() && element->Type() != GamePlayElement::AdOffersContainer) {
            // Measured once for all the views, which holds as long as the HUD stays put while the
            // camera moves.
            hud.push_back(RectTransform::Require(*element).WorldRect());
        }
    }
    const Rect screen{{0, 0}, {1240, CanvasHeight}};
    std::set<const Node*> measured;
    int views = 0;
    // Every sign that the view shows, where the screen shows it.
    const auto measure = [&](const std::string& view) {
        // The camera has moved since the last view, so the scene is updated before the signs are
        // projected.
        Resolve<Scene>().PrepareToDraw();
        ++views;
        for (const Node* sign : signs) {
            if (!sign->IsActive()) {
                continue;
            }
            const std::vector<Rect> drawn = DrawnRects(*sign, Camera::Main());
            if (drawn.empty()) {
                continue;
            }
            const Rect rect = Bounds(drawn);
            // Signs outside the screen, or without height, are not judged in this view.
            if (rect.Size().y <= 0 || !Overlap(rect, screen)) {
                continue;
            }
            // A set, so that a sign seen in several views counts once in the total.
            measured.insert(sign);
            // The limit is in pixels: 40 of them are about 92 canvas units.
            EXPECT_LE(rect.Size().y * PixelsPerUnit, 40) << sign->Path() << " in " << view;
            for (const Rect& element : hud) {
                EXPECT_FALSE(Overlap(rect, element)) << sign->Path() << " reaches the HUD in " << view;
            }
        }
    };
    // The view that the hour of play left, as the player finds it.
    measure("the view after an hour");
    // As close as the camera comes, where a sign is drawn the largest: on each sign in turn, and over a grid of the
    // ground they stand on, which brings signs to the edges and corners of the screen, under the HUD.
    auto& camera = Resolve<GameCamera>();
    camera.SetMinScale();
    std::vector<Vec3> focuses;
    // Inside out like the bounds above, so that the first sign sets both ends.
    Vec3 low(1e9F);
    Vec3 high(-1e9F);
    for (const Node* sign : signs) {
        focuses.push_back(sign->Position());
        low = glm::min(low, sign->Position());
        high = glm::max(high, sign->Position());
    }
    constexpr int Grid = 5;
    for (int i = 0; i < Grid; ++i) {
        for (int j = 0; j < Grid; ++j) {
            // Runs from 0 to 1 in steps of a quarter: i = 1 and j = 4 give (0.25, 0, 1). The
            // middle share is 0, so the grid lies at the height of the lowest sign.
            const Vec3 share(static_cast<float>(i) / (Grid - 1), 0, static_cast<float>(j) / (Grid - 1));
            focuses.push_back(glm::mix(low, high, share));
        }
    }
    for (const Vec3 focus : focuses) {
        camera.Focus(focus, 0.5F, Ease::InOutSine, false, false);
        // The move takes half a second, so after one second the camera stands still.
        RunScript("wait 1");
        measure(fmt::format("a close view on ({:.1f}, {:.1f})", focus.x, focus.z));
    }
    const int onScreen = static_cast<int>(measured.size());
    RecordProperty("signs_measured", std::to_string(onScreen) + " of " + std::to_string(signs.size()) + " in " +
                                         std::to_string(views) + " views");
    // If no sign was ever measured, the checks inside the views never ran and would have passed
    // unnoticed.
    EXPECT_GT(onScreen, 0) << "some sign is in view";
}

} // namespace
} // namespace qa

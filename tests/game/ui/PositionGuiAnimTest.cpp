/*
 * Checks that a card slides away by its offset when closed and returns to its exact starting place
 * when opened.
 */
#include "engine/ui/RectTransform.h"
#include "game/ui/WindowsTest.h"
#include "game/ui/framework/animations/PositionGuiAnim.h"

namespace qa {
namespace {

using PositionGuiAnimTest = WindowsTest;

TEST_F(PositionGuiAnimTest, SlidesOutAndBackToTheSamePlace) {
    BeginWith(R"(<widget name="SlidingCard" pos="30 5"><PositionGuiAnim offset="-200 0"/></widget>)");
    auto& slide = Part<PositionGuiAnim>("SlidingCard");
    bool gone = false;
    slide.PlayCloseAnimation(nullptr, {&_owner, [&] { gone = true; }});
    Play(0.3);
    EXPECT_TRUE(gone);
    // The offset is added to the resting place: 30 - 200 = -170, and 5 + 0 = 5.
    EXPECT_EQ(slide.GetRectTransform().AnchoredPosition(), Vec2(-170, 5));
    slide.PlayOpenAnimation();
    Play(0.5);
    EXPECT_EQ(slide.GetRectTransform().AnchoredPosition(), Vec2(30, 5));
}

} // namespace
} // namespace qa

/*
 * Checks two parts of the tutorial display: the tip that types itself out and is completed by a
 * second tap, and the arrow that points at a marked widget or stands at a given point. Each test
 * begins its own run, moves it on and reads what is then shown.
 */
#include "engine/scene/FrameClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/meta/tutorial/TutorialWindow.h"
#include "game/ui/WindowsTest.h"
#include "game/ui/framework/feedback/TutorialArrow.h"

namespace qa {
namespace {

using TutorialViewsTest = WindowsTest;

TEST_F(TutorialViewsTest, ATipTypesInAPauseAndTakesTwoTapsToSkip) {
    BeginWith("");
    Resolve<FrameClock>().SetTimeScale(0);
    TutorialWindow& window = *_windows->GetWindow<TutorialWindow>();
    const Text& tip = Part<Text>("Dialog/Tip");
    int read = 0;
    window.OnCompleted += {&_owner, [&read] { ++read; }};

    window.Open(std::string(30, 'a') + "%1bbbbbbbbbb%2", TutorialType::Event);
    window.ForceTip();
    EXPECT_TRUE(Named("Dialog/Host").IsActive() && !Named("Dialog/Undertaker").IsActive());
    Step(71);
    // The %1 and %2 marks do not count: 30 + 10 letters make 40, so 39 is one short of the whole
    // tip.
    EXPECT_EQ(tip.VisibleCharacters(), 39);
    Step();
    EXPECT_EQ(tip.VisibleCharacters(), Text::AllCharacters);

    window.Open("Another tip, long enough to be cut short.", TutorialType::None);
    Tap("Tutorial/Next");
    EXPECT_EQ(tip.VisibleCharacters(), Text::AllCharacters);
    EXPECT_EQ(read, 0);
    Tap("Tutorial/Next");
    EXPECT_EQ(read, 1);
}

TEST_F(TutorialViewsTest, TheArrowSitsOnItsTargetAndOutlivesIt) {
    BeginWith(R"(<widget name="Marked" size="100" pos="200 0">
                   <CustomTutorialArrowAnchor anchor="0 -50" scale="2" rotation="0 0 180"/></widget>)");
    auto& arrow = Resolve<TutorialArrow>();
    arrow.Show(Part<RectTransform>("Marked"));
    EXPECT_LT(glm::distance(arrow.Pointer()->Position(), Vec3(820, 1052, 0)), 0.01F);
    // The local offset of 10 is doubled by the anchor's scale and turned over by its 180 degrees:
    // 1052 - 20 = 1032.
    EXPECT_LT(glm::distance(arrow.Pointer()->ToWorld({0, 10, 0}), Vec3(820, 1032, 0)), 0.01F);

    Named("Marked").Destroy();
    InvokeSystem::StartInvoke({&arrow, &TutorialArrow::Hide}, 1);
    // The hide is queued before this show and falls due within Play(2), so a pointer that is still
    // there means the new show called it off.
    arrow.Show(Vec3(2, 0, 3));
    Play(2);
    ASSERT_NE(arrow.Pointer(), nullptr);
    EXPECT_LT(glm::distance(arrow.Pointer()->Position(), Vec3(3, 1, 4)), 0.01F);
    arrow.Hide();
    EXPECT_EQ(arrow.Pointer(), nullptr);
}

} // namespace
} // namespace qa

/*
 * Runs the Kit templates from the content folder in a real layout: a window must grow with its
 * text, and touches must reach the right widget.
 */
#include "UiTest.h"
#include "engine/ui/input/HitTest.h"
#include "engine/ui/text/Text.h"
#include "support/TestFiles.h"

namespace qa {
namespace {

class KitTest : public UiTest {
protected:
    KitTest() : UiTest(ContentFolder()) {}
};

TEST_F(KitTest, AWindowGrowsWithItsTextAndKeepsTouchesFromItsBack) {
    Show(
        R"(<widget use='Kit/Window' name='Test' active='true' title='A title that is a little too long to fit'><in path='Content'>
              <widget use='Kit/Paragraph' name='Story' text='Short.'/>
              <widget use='Kit/Button' name='Buy' lines='2' text='UPGRADE' detail='1.20K'/></in></widget>)");
    const float height = Widget("Window").Size().y;
    std::string story;
    for (int i = 0; i < 40; ++i) {
        story += "Long words. ";
    }
    Named("Story").Get<Text>()->SetText(story);
    Step();
    EXPECT_GT(Widget("Window").Size().y, height + 200);
    for (const Text* text : Root().FindAllInChildren<Text>()) {
        EXPECT_FALSE(text->Overflows()) << text->GetNode().Path();
    }

    // Each pair is the node aimed at and the one that gets the touch. The button's Detail label
    // passes it up to Buy, while a touch on the Story ends at the window's Plate.
    const std::vector<std::pair<std::string, std::string>> touches{
        {"Close", "Close"}, {"Detail", "Buy"}, {"Story", "Plate"}, {"Title", "Header"}};
    for (const auto& [aimedAt, touched] : touches) {
        EXPECT_EQ(WidgetAt(ScreenPointOf(Named(aimedAt)).value()), &Named(touched)) << aimedAt;
    }
    // Near the corner, outside the window, the Back catches the touch.
    EXPECT_EQ(WidgetAt({10, 10}), &Named("Test/Back"));
}

} // namespace
} // namespace qa

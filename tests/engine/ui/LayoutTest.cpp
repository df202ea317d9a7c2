/*
 * Checks where widgets end up: anchors, the fit to the screen, and the Row, Column and Grid
 * layouts. Show builds the widgets and runs one step, and Box then reads a rounded rectangle as
 * left, bottom, width and height. Changes made later take effect in the next Step, or at once
 * through LayOutNow. Words stands in for a text with plain arithmetic, so expected heights can be
 * worked out by hand.
 */
#include "UiTest.h"
#include "engine/scene/Fields.h"
#include "engine/ui/layout/IMeasurable.h"

namespace qa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Wraps like a text: lines of height 10.
class Words : public Component, public IMeasurable {
public:
    void Describe(Fields& fields) override { fields("length", length); }
    float PreferredWidth() const override { return length; }
    float PreferredHeight(float width) const override {
        ++timesMeasured;
        // A length of 600 in a width of 200 makes 3 lines, so 30. The lower bound of 1 keeps a
        // width of zero from dividing by zero.
        return 10 * std::ceil(length / std::max(width, 1.0F));
    }

    void SetLength(float value) {
        length = value;
        // The layout can't see that the length changed, so it has to be told, or the old size
        // would stay.
        RectTransform::Require(*this).InvalidateLayout();
    }

    float length = 0;
    mutable int timesMeasured = 0;
};
QA_COMPONENT(Words);

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsPlaceAWidgetInItsParent) {
    // The parent is 1000 by 500. Margins go left, top, right, bottom, so "1 2 3 4" leaves 1000 - 1
    // - 3 = 996 by 500 - 2 - 4 = 494. On a stretched axis the size is added to the parent's: 20
    // more on a fill sticks out by 10 on each side. A named corner also moves the pivot there,
    // while "0.25 1" keeps it in the middle: 250 - 50 = 200.
    const std::vector<std::pair<std::string, std::array<long, 4>>> cases{
        {"size='100 40'", {450, 230, 100, 40}},
        {"anchor='top-left' size='100 40' pos='5 -5'", {5, 455, 100, 40}},
        {"anchor='bottom-right' size='100 40' margin='20' pivot='0 1'", {880, 20, 100, 40}},
        {"anchor='fill' margin='1 2 3 4'", {1, 4, 996, 494}},
        {"anchor='top-stretch' size='0 60' margin='30 10'", {30, 430, 940, 60}},
        {"anchor='fill' size='20 20'", {-10, -10, 1020, 520}},
        {"anchor='0.25 1' size='100 40'", {200, 480, 100, 40}},
    };
    for (const auto& [attributes, box] : cases) {
        Show("<widget anchor='bottom-left' size='1000 500'><widget name='A' " + attributes + "/></widget>");
        EXPECT_EQ(Box("A"), box) << attributes;
        Named("UI").Destroy();
    }
}

TEST_F(LayoutTest, AnchoredAndNodePositionsAgreeWhicheverIsSet) {
    Show("<widget name='A' anchor='top-left' size='100'/><widget name='B' anchor='right' size='400'/>");
    Named("A").SetPosition({80, 2104, 0});
    // The node's position is the middle of the box, and the anchored one belongs to its top left
    // corner: 80 - 50 = 30, and 2104 + 50 is 50 below the top at 2204.
    EXPECT_EQ(Widget("A").AnchoredPosition(), Vec2(30, -50));
    EXPECT_EQ(Named("A").Copy().Position(), Vec3(80, 2104, 0));

    _screen->Resize({1240, 3000});
    // The distance from the top stays, so the middle moves to 3000 - 100.
    EXPECT_EQ(Named("A").Position(), Vec3(80, 2900, 0));

    Node& moved = Named("A");
    moved.SetParent(&Named("B"));
    EXPECT_EQ(moved.Position(), Vec3(80, 2900, 0));
    Widget("B/A").SetAnchoredPosition({0, 0});
    // B spans 840 to 1240 and 1300 to 1700, so A in its top left corner begins at 840 and 1700 -
    // 100 = 1600.
    EXPECT_THAT(Box("B/A"), ElementsAre(840, 1600, 100, 100));
}

TEST_F(LayoutTest, TheReferenceSizeFitsEveryScreenAndTheSafeAreaIsKeptClear) {
    Show("<widget name='Safe' anchor='fill'><FitSafeArea/></widget>");
    _screen->Resize({620, 1500}, {.top = 50, .bottom = 10});
    EXPECT_THAT(Box("UI"), ElementsAre(0, 0, 1240, 3000));
    // One pixel is two canvas units here, so the insets become 100 at the top and 20 at the
    // bottom: 3000 - 120 = 2880.
    EXPECT_THAT(Box("Safe"), ElementsAre(0, 20, 1240, 2880));
    _screen->Resize({1102, 1102});
    // An empty screen is ignored and the last layout stays.
    _screen->Resize({0, 0});
    EXPECT_THAT(Box("Safe"), ElementsAre(0, 0, 2204, 2204));
}

constexpr const char* Card = R"(
    <widget name='Card' anchor='bottom-left' size='300 0' fit='height'>
      <Column padding='10' spacing='5'/>
      <widget name='Line'>
        <Row spacing='20'/>
        <widget name='Icon' size='60 20'/>
        <widget name='Words' flex='1'><Words length='600'/></widget>
      </widget>
      <widget name='Tag' fit='width'><Words length='80'/></widget>
      <widget name='Free' ignoreLayout='true' anchor='fill'/>
    </widget>)";

TEST_F(LayoutTest, HeightsFollowWidthsThroughNestedLayouts) {
    Show(Card);
    // Inside the padding 280 remain, and the Icon and the gap leave Words 280 - 60 - 20 = 200, so
    // 3 lines. The height is 10 + 30 + 5 + 10 + 10 = 65. Free fills the Card without counting.
    EXPECT_THAT(Box("Card"), ElementsAre(0, 0, 300, 65));
    EXPECT_THAT(Box("Words"), ElementsAre(90, 25, 200, 30));
    EXPECT_THAT(Box("Icon"), ElementsAre(10, 30, 60, 20));
    EXPECT_THAT(Box("Tag"), ElementsAre(110, 10, 80, 10));
    EXPECT_EQ(Box("Free"), Box("Card"));
    EXPECT_EQ(Widget("Line").AnchoredPosition(), Vec2(150, -25));

    Named("Words").Get<Words>()->SetLength(1000);
    Named("Tag").SetActive(false);
    Step();
    // Five lines make 50, plus the padding of 20. The hidden Tag takes neither height nor spacing.
    EXPECT_EQ(Widget("Card").SizeDelta(), Vec2(300, 70));

    Widget("Icon").SetWidth(160);
    Step();
    // The wider Icon leaves 100 for Words, and so ten lines.
    EXPECT_THAT(Box("Words"), ElementsAre(190, 10, 100, 100));
}

TEST_F(LayoutTest, NothingIsMeasuredWhileIdleOrHiddenUnlessAsked) {
    Show(Card);
    Words& words = *Named("Words").Get<Words>();
    words.timesMeasured = 0;
    Step(3);
    Named("Card").SetActive(false);
    words.SetLength(1000);
    Step(3);
    EXPECT_EQ(words.timesMeasured, 0);

    // Asked directly, a hidden widget is laid out all the same: 1000 in a width of 200 makes 5
    // lines.
    Widget("Words").LayOutNow();
    EXPECT_EQ(Widget("Words").Size(), Vec2(200, 50));

    words.SetLength(2000);
    Named("Card").SetActive(true);
    Step();
    // Ten lines now, and the Tag counts: 10 + 100 + 5 + 10 + 10.
    EXPECT_EQ(Widget("Card").Size().y, 135);
}

TEST_F(LayoutTest, AGridSharesItsWidthAndAlignsItsLastRow) {
    Show(R"(<widget name='G' anchor='bottom-left' size='320 0' fit='height'>
              <Grid columns='3' cell='0 50' spacing='10' align='top'/>
              <repeat count='4'><widget name='C$i'/></repeat></widget>)");
    // A cell width of 0 shares out the space: (320 - 2 * 10) / 3 = 100. C3 is alone in the last
    // row and is centred at (320 - 100) / 2 = 110. Without C0 it becomes third in a single row.
    EXPECT_THAT(Box("C2"), ElementsAre(220, 60, 100, 50));
    EXPECT_THAT(Box("C3"), ElementsAre(110, 0, 100, 50));
    Named("C0").Destroy();
    Step();
    EXPECT_THAT(Box("C3"), ElementsAre(220, 0, 100, 50));
}

TEST_F(LayoutTest, MistakesAreReported) {
    EXPECT_THAT(ErrorOf("<widget anchor='upper-left'/>"), HasSubstr("is no anchor"));
    EXPECT_THAT(ErrorOf("<widget margin='1 2 3'/>"), HasSubstr("left top right bottom"));
    EXPECT_THAT(ErrorOf("<node><Row/></node>"), HasSubstr("Row belongs on a <widget>"));
    EXPECT_THAT(ErrorOf("<widget><Grid columns='0'/></widget>"), HasSubstr("at least one column"));
    EXPECT_THAT(ErrorOf("<widget><ScrollView content='A'/><widget name='A'/></widget>"), HasSubstr("at the top"));
}

} // namespace
} // namespace qa

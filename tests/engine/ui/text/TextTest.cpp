/*
 * Checks how marked-up text is parsed, measured, broken into lines and fitted to its box. Parsing
 * and line breaking are tested directly on RichText and TextLayout with one shared style, while
 * overflow and fitting go through a Text in a loaded widget that is stepped before it is read. The
 * font test stands apart and needs no engine fixture.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Text.h"
#include "support/EngineTest.h"
#include "support/TestFiles.h"

namespace qa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextTest : public EngineTest {
protected:
    // Both entries could answer to "green"; ColoursNest expects 128 / 255, which is the 0x80 of
    // text-green.
    TextTest() { Define(R"(<palette green="#00ff00" text-green="#008000"/> <sprite id="Hard" emoji="💎"/>)"); }

    Text& Label(const std::string& fields, const std::string& size = "400 100") {
        Node& node = Load("<widget size='" + size + "'><Text " + fields + "/></widget>");
        Step();
        return *node.Get<Text>();
    }

    // The limit of a million units keeps the text from wrapping, so this is its width on one line.
    static float WidthOf(std::string_view text) { return TextLayout(RichText(text), Style, 1e6F).Size().x; }

    static std::vector<std::string> Wrap(const std::string& text, float width) {
        const TextLayout layout(RichText(text), Style, width);
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            // Cutting the source by the line's bounds works for plain ASCII without tags, where
            // characters and bytes have the same index.
            lines.push_back(text.substr(line.first, line.end - line.first));
        }
        return lines;
    }

    static constexpr TextStyle Style{.fontSize = 100, .wrap = true};
};

TEST_F(TextTest, OnlyItsOwnTagsDisappear) {
    // The number counts characters after parsing. A sprite is one, so "[Hard]5 [Hard]" has 4, and
    // an unknown or malformed tag stays as text, so "<b><color=#12>" has 3 + 11 = 14. In the last
    // case the cut-off pair E2 82 becomes a single replacement character, and the "(" after C3
    // survives.
    const std::vector<std::tuple<std::string, std::string, int>> cases{
        {"<color=#FFB242>12</color>/30", "12/30", 5},
        {"<sprite name=Hard>5 <sprite name=\"Hard\">", "[Hard]5 [Hard]", 4},
        {"<color=green>never closed", "never closed", 12},
        {"stray</color>", "stray", 5},
        {"é−😀", "é−😀", 3},
        {"1 < 2 <color=#fff>x", "1 < 2 x", 7},
        {"<b><color=#12>", "<b><color=#12>", 14},
        {"<sprite name=hard>", "<sprite name=hard>", 18},
        {"<color=#fff", "<color=#fff", 11},
        {"a\xC3(\xFF\xE2\x82", "a�(��", 5},
    };
    // One label serves all cases without a step between them, so SetText alone has to refresh both
    // results.
    Text& label = Label("");
    for (const auto& [text, plain, count] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.PlainText(), plain);
        EXPECT_EQ(label.CharacterCount(), count) << text;
    }
}

TEST_F(TextTest, ColoursNest) {
    const RichText text("a<color=#f00>b<color=green>c</color>d</color>e");
    std::vector<std::optional<Color>> colors;
    for (const RichCharacter& character : text.Characters()) {
        colors.push_back(character.color);
    }
    const Color red{1, 0, 0};
    EXPECT_THAT(colors, ElementsAre(std::nullopt, red, Color{0, 128 / 255.0F, 0}, red, std::nullopt));
}

TEST_F(TextTest, PairsAreKernedButATimerKeepsItsWidth) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 2);
    EXPECT_NEAR(WidthOf("11:11"), WidthOf("58:40"), 0.5F);
}

TEST_F(TextTest, LinesBreakAtSpacesAndInsideAWordOnlyWhenItHasNoRoom) {
    EXPECT_THAT(Wrap("rest in  peace", WidthOf("rest in")), ElementsAre("rest in", "peace"));
    EXPECT_THAT(Wrap("rest\n\n in", 1000), ElementsAre("rest", "", " in"));
    // The break at the space comes first, even though "0 0" might still fit; only then is the word
    // of five zeros split into three and two.
    EXPECT_THAT(Wrap("0 00000", WidthOf("000")), ElementsAre("0", "000", "00"));
    // Even with no width a line takes one character, so the layout always gets to the end.
    EXPECT_THAT(Wrap("ab", 0), ElementsAre("a", "b"));
}

TEST_F(TextTest, ShrinksAsLittleAsItMustAndOverflowsBelowItsSmallestSize) {
    const RichText word("Crematorium");
    // The room is 60% of the width at size 100, so the size should end near 60. The style allows
    // wrapping, hence the check that the word was not split instead.
    const TextLayout shrunk = TextLayout::ShrunkToFit(word, Style, 20, {WidthOf("Crematorium") * 0.6F, 1000});
    EXPECT_NEAR(shrunk.FontSize(), 60, 1);
    EXPECT_EQ(shrunk.Lines().size(), 1U) << "a smaller size is better than a split word";

    EXPECT_TRUE(Label("text='Crematorium' size='80'").Overflows());
    EXPECT_FALSE(Label("text='Crematorium' size='80' minSize='40'").Overflows());
    EXPECT_TRUE(Label("text='Crematorium' size='80' minSize='78'").Overflows());
    // A line is about 117 high at size 100, so about 70 at size 60, and two lines are already too
    // high for the box of 100.
    EXPECT_TRUE(Label("text='one two three four five six seven' size='60' wrap='true'").Overflows());
}

TEST_F(TextTest, AFittedWidgetFollowsItsText) {
    Node& node = Load("<widget fit='Both'><Text text='9' size='100' wrap='true'/></widget>");
    Step();
    // The texts grow, shrink and grow again. A height of one line shows that "10 graves" is not
    // wrapped to the narrower box left by the text before it.
    for (const char* text : {"10 graves", "7", "<sprite name=Hard>120"}) {
        node.Get<Text>()->SetText(text);
        Step();
        EXPECT_NEAR(node.Get<RectTransform>()->Size().x, WidthOf(text), 0.01F);
        EXPECT_NEAR(node.Get<RectTransform>()->Size().y, 117, 1);
        EXPECT_FALSE(node.Get<Text>()->Overflows());
    }
}

TEST(FontsTest, AMissingOrBrokenFontStopsTheStartInOneLine) {
    const TempFolder folder;
    FontPaths paths = FontPaths::Installed();
    paths.medium = folder.Path() / "Medium.ttf";
    EXPECT_THAT([&] { Fonts{paths}; }, testing::ThrowsMessage<FontError>(HasSubstr("Medium.ttf is missing")));

    // The same path now leads to a file, so the failure moves from finding the font to reading it.
    folder.Write("Medium.ttf", "not a font");
    EXPECT_THAT([&] { Fonts{paths}; }, testing::ThrowsMessage<FontError>(HasSubstr("Medium.ttf cannot be read")));
}

} // namespace
} // namespace qa

/*
 * Checks how sprites defined in content XML are looked up, painted and validated. The fixture's
 * tests define small sprites inline, then load a widget that names one, paint it to a raster and
 * probe single pixels, or expect an error. The shipped content goes through the same check, and
 * its icons are also judged by their expanded XML alone, without painting.
 */
#include "engine/content/ContentLibrary.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SpriteArt.h"
#include "engine/ui/graphics/Sprites.h"
#include "support/EngineTest.h"
#include "support/TestFiles.h"

namespace qa {
namespace {

using testing::HasSubstr;

class SpritesTest : public EngineTest {
protected:
    static Raster Paint(std::string_view name) { return SpriteArt::Of(Resolve<Sprites>().Get(name)).Paint(nullptr); }
};

TEST_F(SpritesTest, ContentNamesASpriteOrNone) {
    Define(R"(<sprite id="Soft" emoji="💵"/>)");
    EXPECT_EQ(Load("<widget><Image sprite='Soft'/></widget>").Get<Image>()->GetSprite().Name(), "Soft");
    EXPECT_FALSE(Load("<widget><Image sprite=''/></widget>").Get<Image>()->GetSprite());
    // Names are case sensitive, so "soft" does not find "Soft". An empty name, in contrast, is no
    // error and gives a sprite that tests as false.
    EXPECT_THAT(ErrorOf("<widget><Image sprite='soft'/></widget>"), HasSubstr("there is no sprite \"soft\""));
}

TEST_F(SpritesTest, LayersAreTintedScaledAndMovedWithYUp) {
    Define(R"(
        <palette mint="#00ff00"/>
        <sprite id="Square"><svg viewBox="0 0 1 1"><rect width="1" height="1" fill="#ffffff"/></svg></sprite>
        <sprite id="Both" resolution="40">
          <svg viewBox="0 0 2 1"><rect width="2" height="1" fill="mint/0.5"/></svg>
          <layer sprite="Square" scale="0.5" offset="0.25 0.25" tint="#ff0000"/>
        </sprite>)");
    // The probes fit a canvas of 40 by 40 with the 2 by 1 drawing centred in rows 10 to 30. The
    // layer is 20 wide and moves by 0.25 * 40 = 10 to the right and up, so it covers x 20 to 40
    // and y 0 to 20. Were y to point down, (30, 5) would be empty.
    const Raster art = Paint("Both");
    EXPECT_EQ(art.Get(30, 5), Vec4(1, 0, 0, 1));
    EXPECT_EQ(art.Get(30, 15), Vec4(1, 0, 0, 1));
    EXPECT_EQ(art.Get(10, 5), Vec4(0));
    // Premultiplied: full green at half opacity is stored as 0.5 green and 0.5 alpha.
    EXPECT_LT(glm::distance(art.Get(10, 20), Vec4(0, 0.5F, 0, 0.5F)), 0.01F);
}

TEST_F(SpritesTest, AnEmojiIsInColourAndPremultiplied) {
    Define(R"(<sprite id="Apple" emoji="🍎"/>)");
    const Raster art = Paint("Apple");
    const Vec4 middle = art.Get(art.Size().x / 2, art.Size().y / 2);
    EXPECT_GT(middle.r, 2 * middle.g);
    for (const Pixel pixel : art.ToBytes()) {
        // A premultiplied channel can't exceed its alpha; red is the strong one in an apple.
        ASSERT_LE(pixel.r, pixel.a);
    }
}

TEST_F(SpritesTest, AMistakeIsReportedWithItsLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/>", "shows one"},
        {"emoji='💵' file='a.svg'/>", "shows one"},
        {"emoji='x'/>", "no emoji"},
        {"emoji='💵' resolution='5000'/>", "resolution"},
        {"><svg viewBox='0 0 9 9'/></sprite>", "shows nothing"},
        {"><svg viewBox='0 0 9 9'><rect fill='mauve'/></svg></sprite>", "mauve"},
        {"><layer sprite='Nobody'/></sprite>", "no sprite"},
        {"><layer sprite='7'/></sprite>", "shows itself"},
        {"><node><Nonsense/></node></sprite>", "unknown component"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The index becomes the id, and the case's text ends the tag. The case that shows itself
        // therefore has to stay at index 7.
        Define("<sprite id='" + std::to_string(i) + "' " + cases[i].first);
        EXPECT_THAT([&] { Sprites::Check(Resolve<Sprites>().Get(std::to_string(i))); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("test.xml:1:"), HasSubstr(cases[i].second))));
    }
}

TEST(ShippedSpritesTest, AllCanBePainted) {
    const Engine engine({.contentFolder = ContentFolder()});
    for (const std::string& name : Resolve<ContentLibrary>().Ids(Sprites::Kind)) {
        EXPECT_NO_THROW(Sprites::Check(Resolve<Sprites>().Get(name))) << name;
    }
}

// Research, the store's lasting privileges, the town's skills and the album's boosts are pictured in the low-poly style
// of the rooms: a flat emoji among them, or in a layer of one, would stand out.
TEST(ShippedSpritesTest, TheIconsOfResearchPrivilegesSkillsAndBoostsAreDrawnFromModels) {
    const Engine engine({.contentFolder = ContentFolder()});
    const auto& library = Resolve<ContentLibrary>();
    std::vector<std::string> names{"Store/Agent", "Store/Marketer", "Store/Researcher", "Store/Builder", "MoveSpeed"};
    for (const std::string& name : library.Ids(Sprites::Kind)) {
        const bool research = library.Find(Sprites::Kind, name)->where.file.ends_with("sprites/research.xml");
        if (research || name.starts_with("Skills/")) {
            names.push_back(name);
        }
    }
    // Five names are there from the start, so the loop must add at least 31. Without this bound, a
    // renamed file or prefix would leave the test passing with hardly anything checked.
    ASSERT_GE(names.size(), 27U + 4U + 5U);
    // A lambda can't name itself, so it receives itself as `self` to walk down the children.
    const auto hasEmoji = [](const auto& self, const Element& element) -> bool {
        return element.Find("emoji") ||
               std::ranges::any_of(element.children, [&](const Element& child) { return self(self, child); });
    };
    for (const std::string& name : names) {
        const Element art = library.Expand(Sprites::Kind, name);
        EXPECT_FALSE(hasEmoji(hasEmoji, art)) << name;
        // A sprite without children would pass the emoji check while showing no model at all.
        EXPECT_FALSE(art.children.empty()) << name << " shows no model";
    }
}

} // namespace
} // namespace qa

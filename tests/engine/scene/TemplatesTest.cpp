/*
 * Checks how XML becomes nodes: templates with parameters and overrides, repeats, expressions,
 * copies and error messages. Define registers templates, palettes and the like, Load builds nodes
 * from them, and ErrorOf gives the message of a text that fails. The results are read back through
 * the Probe's fields and the node tree.
 */
#include "engine/content/Expression.h"
#include "engine/scene/Probe.h"
#include "support/EngineTest.h"

namespace qa {
namespace {

using testing::ElementsAre;
using TemplatesTest = EngineTest;

TEST_F(TemplatesTest, UseTakesParametersAndOverrides) {
    // The default of top is worked out from the height finally given, so Gate with height 2 has
    // its Bulb at 4. TallLamp passes on height 3, and its own use adds lit=false, which leaves the
    // Bulb out.
    Define(R"(<palette oak="#ff0000"/>
        <node id="Props/Lamp" params="height=1; top=$(height * 2); lit=true" layer="3">
          <Probe size="$height" color="oak*0.5/0.25" words="a, b"/>
          <node name="Post"><node name="Bulb" if="$lit" pos="0 $top 0"><Probe size="7"/></node></node>
        </node>
        <node id="Props/TallLamp" use="Props/Lamp" height="3"/>)");
    Node& street = Load(R"(<node>
        <node use="Props/TallLamp" lit="false" layer="4"/>
        <node use="Props/Lamp" name="Gate" height="2">
          <Probe words="c"/>
          <in path="Bulb" active="false"><SpecialProbe replaces="Probe" other="."/></in>
          <node name="Flag"/>
        </node></node>)");

    Node& tall = *street.Find("TallLamp");
    EXPECT_EQ(tall.Layer(), 4);
    EXPECT_EQ(tall.Get<Probe>()->size, 3);
    // The palette's red is multiplied by 0.5, and the number after the slash is the alpha.
    EXPECT_EQ(tall.Get<Probe>()->color, (Color{0.5F, 0, 0, 0.25F}));
    EXPECT_EQ(tall.Find("Bulb"), nullptr);

    // The list given at the use replaces the template's "a, b" and is not appended to it.
    EXPECT_THAT(street.Find("Gate")->Get<Probe>()->words, ElementsAre("c"));
    EXPECT_NE(street.Find("Gate/Flag"), nullptr);
    const Node& bulb = *street.Find("Post/Bulb");
    EXPECT_EQ(bulb.LocalPosition(), Vec3(0, 4, 0));
    EXPECT_FALSE(bulb.IsActiveSelf());
    // The SpecialProbe takes the Probe's place and keeps the size 7 that was set on it, so a
    // single component remains.
    ASSERT_EQ(bulb.Components().size(), 1U);
    EXPECT_EQ(bulb.Get<SpecialProbe>()->size, 7);
}

TEST_F(TemplatesTest, RepeatsNest) {
    const Node& field = Load(R"(<node><repeat over="a 10; b 20" as="row x" index="j">
        <let z='$(j + 1)'/>
        <repeat count="2"><node name="$row$i" pos="$(x + i) 0 $z"/></repeat></repeat></node>)");
    // Neither repeat nor let makes a node of its own, so the four nodes are direct children.
    ASSERT_EQ(field.ChildCount(), 4);
    EXPECT_EQ(field.Child(3).Name(), "b1");
    // The last one has row b, x 20, j 1 and i 1: 20 + 1 gives 21 across, and z is j + 1 = 2.
    EXPECT_EQ(field.Child(3).LocalPosition(), Vec3(21, 0, 2));
}

TEST(Expression, WorksOut) {
    NameScope scope;
    scope.Define("n", "3");
    scope.Define("order", "oak");
    // With n = 3 the first gives 1 + 6 + 1 = 8, and a doubled dollar stands for one. Subtraction
    // goes from left to right: 10 - 4 - 3 = 3. Results are written without rounding noise or
    // exponents, as 0.9 and 100000 show, and cos takes degrees.
    const std::pair<const char*, const char*> cases[] = {
        {"$(1 + n * 2 - -1) $$", "8 $"},
        {"$((1 + 2) / 10 + 0.6)x", "0.9x"},
        {"$(10 - 4 - n) $(7 % n)", "3 1"},
        {"$(n >= 3 and not n == 4 or 0)", "1"},
        {"$(order == 'oak' ? '#001122' : order)", "#001122"},
        {"$(pick(n, 'a', 'b')) $(cos(90)) $(max(n, 100000))", "b 0 100000"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Substitute(text, scope), expected);
    }
}

TEST_F(TemplatesTest, ACopyKeepsInnerLinksInsideAndOuterOnesOutside) {
    Node& room = Load(R"(<node><Probe/><node name="Desk">
        <Probe other=".."><shelf count="2" node="Drawer"/></Probe><node name="Drawer"/></node></node>)");
    // Set after loading, so the copy must take the current value and not the one from the XML.
    room.Child(0).Get<Probe>()->size = 5;
    Node& copy = room.Child(0).Copy();
    const Probe& probe = *copy.Get<Probe>();
    EXPECT_EQ(copy.Parent(), &room);
    EXPECT_EQ(probe.size, 5);
    // The target lies outside the copied Desk, so both share it. The shelf's Drawer lies inside,
    // so the copy links to its own Drawer.
    EXPECT_EQ(probe.other, room.Get<Probe>());
    ASSERT_EQ(probe.shelves.size(), 1U);
    EXPECT_EQ(probe.shelves[0].node, &copy.Child(0));
}

TEST_F(TemplatesTest, MistakesNameTheirFileAndLine) {
    Define("<node id='Ping'><node use='Pong'/></node>\n\n<node id='Pong' use='Ping'/>");
    const std::pair<const char*, const char*> cases[] = {
        {"<node>\n<node></nod></node>", "test.xml:2: broken XML: Start-end tags mismatch"},
        {"<node>\n<Prope/></node>", "test.xml:2: unknown component <Prope>"},
        {"<node><Probe\n\nsise='1'/></node>", "test.xml:3: <Probe> has no field \"sise\""},
        {"<node pos='1' pos='2'/>", "test.xml:1: <node> has \"pos\" twice"},
        {"<node pos='1 2'/>", "test.xml:1: pos of <node>: \"1 2\" is not 1 or 3 numbers"},
        {"<node layer='32'/>", "test.xml:1: a layer is 0 to 31"},
        {"<node><Probe color='mauve'/></node>", "test.xml:1: color of <Probe>: \"mauve\" is not a colour"},
        {"<node><Probe other='Door'/></node>", "test.xml:1: other of <Probe>: there is no node \"Door\""},
        {"<node><Probe other='A'/><node name='A'/></node>",
         "test.xml:1: other of <Probe>: the node \"A\" has no Probe"},
        {"<node><Probe>\n<shelf/></Probe></node>", "test.xml:2: <shelf> needs \"count\""},
        {"<node>\n<node use='Nope'/></node>", "test.xml:2: unknown template \"Nope\""},
        {"<node use='Ping'/>", "test.xml:3: the template \"Ping\" uses itself"},
        {"<node name='$who'/>", "test.xml:1: in \"$who\": unknown parameter \"who\""},
        {"<node name='$(1 / 0)'/>", "test.xml:1: in \"$(1 / 0)\": the expression has no finite value"},
        {"<node><repeat count='-1'/></node>", "test.xml:1: \"-1\" is not a count from 0 to 10000"},
    };
    for (const auto& [xml, expected] : cases) {
        EXPECT_EQ(ErrorOf(xml), expected);
    }
    // A load that fails must leave no half-built nodes under the root.
    EXPECT_EQ(Root().ChildCount(), 0);
}

} // namespace
} // namespace qa

#include <gmock/gmock.h>

#include "check-content/CheckContent.h"
#include "support/TestFiles.h"

namespace qa {
namespace {

using testing::ContainsRegex;

TEST(CheckContentTest, ListsEveryMistakeWithItsLineEvenWhenTheGameCannotStart) {
    const TempFolder folder;
    folder.Write("bad.xml", R"(<content>
        <node id="Scene"><Teleporter/></node>
        <node id="Field" colour="red"/>
        <node id="Orphan"><node use="Nobody"/></node>
        <node id="Snake"><node use="Snake"/></node>
        <model id="Shape"><blob/></model>
        <recipe id="Soup"/>
    </content>)");
    EXPECT_THAT(CheckContent(folder.Path()),
                testing::IsSupersetOf({ContainsRegex("bad.xml:2: .*Teleporter"), ContainsRegex("bad.xml:3: .*colour"),
                                       ContainsRegex("bad.xml:4: .*Nobody"), ContainsRegex("bad.xml:5: .*itself"),
                                       ContainsRegex("bad.xml:6: .*blob"), ContainsRegex("bad.xml:7: .*recipe")}));
}

TEST(CheckContentTest, FindsAPlaceWhoseSceneLacksItsParts) {
    const TempFolder folder;
    folder.Write("scenes.xml", R"(<content>
        <node id="Shop"><ElectricianPointView point="2"/></node>
        <node id="Stage"><PianoCrashEventView point="4"/></node>
    </content>)");
    EXPECT_THAT(CheckContent(folder.Path()), testing::IsSupersetOf({ContainsRegex("scenes.xml:2: .*character"),
                                                                    ContainsRegex("scenes.xml:3: .*character")}));
}

} // namespace
} // namespace qa

/*
 * Runs CheckContent over a scratch folder with planted mistakes and compares its messages, which
 * give file, line and reason. The first two tests write a small content file from nothing; the
 * other two copy the shipped content and spoil tables in the copy, so the shipped files stay as
 * they are.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "check-content/CheckContent.h"
#include "engine/object/Strings.h"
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
    // A superset leaves room for further messages, such as those about what so small a content
    // lacks.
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
    // Both places must be named, so a check that stopped at the first would fail.
    EXPECT_THAT(CheckContent(folder.Path()), testing::IsSupersetOf({ContainsRegex("scenes.xml:2: .*character"),
                                                                    ContainsRegex("scenes.xml:3: .*character")}));
}

TEST(CheckContentTest, FindsAManagerCapThatSkipsALevelOrFalls) {
    const TempFolder folder;
    std::filesystem::copy(ContentFolder(), folder.Path(), std::filesystem::copy_options::recursive);
    // Line 4 skips level 0, line 6 lowers the cap.
    folder.Write("balance/ItemsCap.csv", R"(RoomType,Id,CharacterLevel,LevelCap
Hall,4,0,10
Hall,4,1,12
Hall,6,1,20
Garage,5,0,12
Garage,5,1,8
)");
    const std::vector<std::string> mistakes = CheckContent(folder.Path());
    EXPECT_THAT(mistakes, testing::IsSupersetOf({ContainsRegex("ItemsCap.csv:4: .*level 0"),
                                                 ContainsRegex("ItemsCap.csv:6: .*never fall")}));
    EXPECT_THAT(mistakes, testing::Not(testing::Contains(ContainsRegex("ItemsCap.csv:[235]:"))));
}

TEST(CheckContentTest, FindsARowThatTheGameKnowsByItsIdGoneOrChanged) {
    const TempFolder folder;
    std::filesystem::copy(ContentFolder(), folder.Path(), std::filesystem::copy_options::recursive);
    const auto edit = [&](const std::string& table, std::string_view from, std::string_view to) {
        const std::string file = "balance/" + table;
        const std::string text = folder.Read(file);
        // Without this, a table that no longer holds the row would be written back unchanged, and
        // the test would fail later for a less clear reason. The assertion leaves only this
        // lambda; the test itself goes on.
        ASSERT_NE(text.find(from), std::string::npos) << table;
        folder.Write(file, ReplaceAll(text, from, to));
    };
    // The line break in front ties the match to the start of a row: "21,Builder," alone would also
    // be found within "121,Builder,".
    edit("Offers.csv", "\n21,Builder,", "\n22,Builder,");
    edit("Tasks.csv", "\n31,1,GotTokens,", "\n31,1,BoxOpened,");
    edit("TutorialConditions.csv", "\n114,1,NotFollowTask,,,1,,TutorialLaunch,", "\n114,1,NotFollowTask,,,1,,Task,");
    // All rows of tutorial 1002 get the new number, so not one of its steps is left.
    edit("Tutorial.csv", "\n1002,", "\n1003,");
    EXPECT_THAT(CheckContent(folder.Path()),
                testing::IsSupersetOf({ContainsRegex("Offers.csv:1: .*offer 21"),
                                       ContainsRegex("Tasks.csv:[0-9]+: .*task 31 .*GotTokens"),
                                       ContainsRegex("TutorialConditions.csv:1: .*tutorial 114"),
                                       ContainsRegex("Tutorial.csv: .*tutorial 1002, which has no steps")}));
}

} // namespace
} // namespace qa

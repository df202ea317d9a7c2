/*
 * Runs the game and the content checker on a changed copy of the shipped content. The fixture's
 * tests start the game and ask its services which balance variant, picture or sound they choose.
 * The DataChecksTest cases start no game: they plant many mistakes at once in the tables and
 * expect CheckContent to list each of them with its file and, where it has one, its line.
 */
#include <gmock/gmock.h>

#include "DataFolder.h"
#include "check-content/CheckContent.h"
#include "check-content/EventChecks.h"
#include "engine/audio/Audio.h"
#include "engine/object/Strings.h"
#include "game/core/loading/GameBalanceInitializeComponent.h"
#include "game/data/GameResources.h"
#include "game/data/GameSettings.h"
#include "game/data/GameSoundType.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/save/SaveSystem.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"

namespace qa {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Being an Object as well lets the fixture stand as the owner of an event listener, as the sound
// test needs.
class GameDataTest : public GameTest, public Object {
protected:
    // The folder has to be set before the game starts, since the content is read from it then.
    GameDataTest() { Options().game.contentFolder = _folder.Path(); }

    // Starts the game again, so the balance is chosen and read anew. What a test put into
    // Preferences has to outlive this for the stored group to count.
    int StartSoftAfterRestart() {
        Start();
        return Resolve<GameBalanceConfigs>().DefaultBalance().StartSoft;
    }

    DataFolder _folder;
};

TEST_F(GameDataTest, AStoredGroupChoosesItsVariantWhileItIsMarkedValid) {
    using Step = GameBalanceInitializeComponent;
    _folder.SetConstant("StartSoft", "111");
    // The variant's file is the default table with just this value replaced, so any other constant
    // is the same in both.
    _folder.SetConstant("StartSoft", "222", "rich");
    // A stored group is tried out under this balance type; with nothing stored yet, the default
    // 111 applies.
    Set("BalanceType", "Conversion");
    EXPECT_EQ(StartSoftAfterRestart(), 111);

    Resolve<Preferences>().SetString(Step::KEY_LOAD_BALANCE, "yes");
    // The group's name is compared with its case: "Rich" matches no variant and falls back to 111,
    // "rich" gives 222.
    Resolve<Preferences>().SetString(Step::KEY_SAVE, "Rich");
    EXPECT_EQ(StartSoftAfterRestart(), 111);
    Resolve<Preferences>().SetString(Step::KEY_SAVE, "rich");
    EXPECT_EQ(StartSoftAfterRestart(), 222);
    // Takes the valid mark away, so the next start goes back to the default although a variant for
    // the group still exists.
    Resolve<Step>().NeedChangeConfig();
    EXPECT_EQ(StartSoftAfterRestart(), 111);
}

TEST_F(GameDataTest, PicturesFallBackFromTheLocationsOwnToThePlaceholder) {
    // Both pictures borrow the shipped Soft image; the test tells them apart by name only.
    _folder.Write("test.xml", R"(<content><sprite id="Avatars/ANN" use="Soft"/>
        <sprite id="Avatars/ANN_Location_7" use="Soft"/></content>)");
    Start();
    const auto& resources = Resolve<GameResources>();

    EXPECT_EQ(resources.GetAvatarSprite("ANN", false).Name(), "Avatars/ANN");
    // Moving the save to location 7 is enough for the picture with that suffix to win, without a
    // restart.
    Resolve<SaveSystem>().UpdateSaveLevel({7, LevelType::Main});
    EXPECT_EQ(resources.GetAvatarSprite("ANN", false).Name(), "Avatars/ANN_Location_7");
    // The second argument decides what a missing avatar gives: an empty sprite, or the
    // placeholder.
    EXPECT_FALSE(resources.GetAvatarSprite("NOBODY", false));
    EXPECT_EQ(resources.GetAvatarSprite("NOBODY", true).Name(), "PlaceholderAvatar");
    EXPECT_EQ(resources.GetSprite(GameParamType::Soft).Name(), "Soft");
    // A lookup by text minds the case, so "soft" does not find Soft.
    EXPECT_EQ(resources.GetSprite("soft").Name(), "Placeholder");
    // The index one past the last icon wraps round to the first.
    EXPECT_EQ(resources.GetCharacterIconSprite(resources.GetCharacterIconCount()), resources.GetCharacterIconSprite(0));
}

TEST_F(GameDataTest, MusicStartsWithPlayAndSoundsFollowTheSwitches) {
    Launch();
    auto& audio = Resolve<Audio>();
    EXPECT_EQ(audio.Music(), "");
    PlayUntilLoaded();
    EXPECT_EQ(audio.Music(), "Music");

    std::vector<std::string> played;
    // The id arrives as a view, so it is copied into a string to be compared after the event is
    // over.
    audio.Played += {this, [&](std::string_view id) { played.emplace_back(id); }};
    const auto& announce = Resolve<SoundEvents>().SoundEvent;
    announce(GameSoundType::None);
    announce(GameSoundType::Purchase);
    Resolve<GameSettings>().SetMuteSound(true);
    announce(GameSoundType::Tap);
    // None makes no sound, and Tap came after the sounds were muted, so Purchase is all that was
    // played.
    EXPECT_THAT(played, ElementsAre("Purchase"));
    EXPECT_FALSE(audio.IsMusicMuted());
    Resolve<GameSettings>().SetMuteMusic(true);
    EXPECT_TRUE(audio.IsMusicMuted());
}

TEST(DataChecksTest, FindsWhatWouldStallTheGameOrCheatThePlayer) {
    const DataFolder folder;
    folder.SetConstant("IncomeDelay", "0");
    folder.Write("balance/Progressions.csv", "ParamType\nIncome\nIncome\n");
    // Each row breaks another rule: a misspelt type, a box tier that does not exist, an unknown
    // card and a negative amount.
    folder.Write("balance/DailyRewards.csv", "Day,RewardText\n1,Hrad-5\n2,Box-1-4\n3,Card-1-9999\n4,Soft--5\n");
    folder.Append("balance/Boosts.csv", "9999,,,,Seats,2,0,0,0,true,,,Nowhere\n");
    // Tokens clash even when only their case differs, so "income" collides with INCOME.
    folder.Append("localization.csv", "income,Again\n");
    const std::string level = "levels/level-1/level.xml";
    // The level becomes an event level, which leaves the checker without the Main type it expects
    // there.
    folder.Write(level, ReplaceAll(folder.Read(level), R"(levelName="Quiet Acres")",
                                   R"(type="LongTimeEvent" levelName="Quiet Acres")"));

    const std::vector<std::string> mistakes = CheckContent(folder.Path());
    for (const auto& [where, what] :
         std::vector<std::pair<std::string, std::string>>{{"Constants.csv:", "IncomeDelay must be above 0"},
                                                          {"Progressions.csv:1:", "PriceFriction"},
                                                          {"Progressions.csv:3:", "same key"},
                                                          {"DailyRewards.csv:2:", "not a reward"},
                                                          {"DailyRewards.csv:3:", "tier"},
                                                          {"DailyRewards.csv:4:", "no card 9999"},
                                                          {"DailyRewards.csv:5:", "not a reward"},
                                                          {"Boosts.csv:", "IncludePrevDuration"},
                                                          {"Boosts.csv:", "'Nowhere'"},
                                                          {"Boosts.csv:", "BOOSTSEATS"},
                                                          {"localization.csv:", "token INCOME"},
                                                          {"level.xml:", "type Main"}}) {
        // Contains allows further entries, as one planted mistake can cause several messages.
        EXPECT_THAT(mistakes, Contains(AllOf(HasSubstr(where), HasSubstr(what))));
    }
}

TEST(DataChecksTest, FindsWhatWouldStallOrEndTheEventTownAndWarnsBeforeItsCalendarRunsOut) {
    const DataFolder folder;
    folder.Write("balance/LongTimeEventConfigs.csv",
                 "EventId,RegionId,RewardGroupId,StartShowButtonDateString,StartDateString,EndDateString\n"
                 "1,100,1,01/01/2027 10:00:00,01/02/2027 10:00:00,02/01/2027 10:00:00\n"
                 "1,100,2,03/01/2027 10:00:00,02/28/2027 10:00:00,04/01/2027 10:00:00\n"
                 "-1,101,1,05/01/2027 10:00:00,31/05/2027 10:00,06/01/2027 10:00:00\n");
    // The ids 0 and 2 leave out 1, and the second step asks for 10 corpses, no more than the
    // first.
    folder.Write("balance/EventLocationProgressConfig.csv",
                 "RewardGroupId,RewardId,RewardCorpse,EventRewardTime,FirstRewardText,SecondRewardText\n"
                 "1,0,10,Immediately,Soft-5,\n1,2,10,Finish,CollectionCard-1-1,\n");
    folder.Append("balance/EventSkillsConfigs.csv", "1,SKILL_SALOON,SKILL_WAGONS,1,1,9,1,Nowhere\n");
    std::vector<std::string> warnings;
    // The current day is passed in, so the result does not depend on the clock of the machine.
    const std::vector<std::string> mistakes = CheckContent(folder.Path(), DateTime(2026, 12, 1), &warnings);
    for (const auto& [where, what] : std::vector<std::pair<std::string, std::string>>{
             {"LongTimeEventConfigs.csv:3:", "another row has the EventId 1"},
             {"LongTimeEventConfigs.csv:3:", "before the start"},
             {"LongTimeEventConfigs.csv:4:", "neither 0"},
             {"LongTimeEventConfigs.csv:4:", "MM/dd/yyyy"},
             {"LongTimeEventConfigs.csv:4:", "Levels/Level 101"},
             {"LongTimeEventConfigs.csv:3:", "RewardGroupId 2 has no steps"},
             {"EventLocationProgressConfig.csv:3:", "RewardIds 0, 1, 2"},
             {"EventLocationProgressConfig.csv:3:", "more corpses"},
             {"EventLocationProgressConfig.csv:3:", "second reward"},
             {"EventSkillsConfigs.csv:", "another skill has the SkillId 1"},
             {"EventSkillsConfigs.csv:", "stacks once a level"},
             {"EventSkillsConfigs.csv:", "sprite 'Nowhere'"}}) {
        EXPECT_THAT(mistakes, Contains(AllOf(HasSubstr(where), HasSubstr(what))));
    }
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("06/01/2027 10:00:00")));

    LongTimeEventConfig last;
    last.EndDateString = "12/31/2032 22:00:00";
    // With 366 days and 1 hour left there is no warning yet; with 364 days and 23 hours left there
    // is one.
    EXPECT_FALSE(CalendarWarning({last}, DateTime(2031, 12, 31, 21)));
    EXPECT_TRUE(CalendarWarning({last}, DateTime(2032, 1, 1, 23)));
}

} // namespace
} // namespace qa

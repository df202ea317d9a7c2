/*
 * Checks how balance tables and project settings are read from disk, and the formulas and rounding
 * that work on them. The table tests overwrite files in a private copy of the content, load the
 * balance afresh and look at the rows or at the message of the failure. The formula test fills the
 * progressions by hand instead, so its numbers do not depend on the shipped content. The settings
 * tests start from an empty folder and write only what they need.
 */
#include <gmock/gmock.h>

#include "DataFolder.h"
#include "engine/object/Container.h"
#include "game/data/MathSystem.h"
#include "game/data/ProjectSettings.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "support/ExpectedErrors.h"

namespace qa {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum GameParamType;

// A new fixture, and so a new copy of the content, is made for each test; files broken by one test
// do not reach the next.
class BalanceTest : public testing::Test {
protected:
    // Reads the files at the time of the call, so a test has to write its tables first.
    BalanceConfig Load() const { return BalanceConfig::Load(_folder.Path() / "balance"); }

    DataFolder _folder;
};

TEST_F(BalanceTest, ReadsASpreadsheetExportAndFallsBackToTheRowForEveryRegion) {
    // One text gathers the oddities of an export: a byte order mark, CRLF line ends, a comment
    // with a lone quote, a comma and doubled quotes inside a quoted cell, an empty line, and a
    // last line without an end.
    _folder.Write("balance/Items.csv",
                  "\xEF\xBB\xBFItemId,RoomType,Region,Name,Price\r\n"
                  "# A comment, with a \" in it\r\n"
                  "4,Embalming,,\"Table, \"\"steel\"\"\",12.5\r\n\r\n"
                  "4,Embalming,2,,99");
    const BalanceConfig balance = Load();

    // Region 1 has no row of its own, so the row with the empty region answers with 12.5. Region 2
    // has one and gets 99.
    const RoomItemConfig* common = balance.FindItem(RoomType::Embalming, 4, 1);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->Name, "Table, \"steel\"");
    EXPECT_EQ(common->Price, 12.5F);
    EXPECT_EQ(common->FullId(), 3004);
    EXPECT_EQ(balance.FindItem(RoomType::Embalming, 4, 2)->Price, 99);
    // The room is part of the key: the same item number in another room gives null, not the
    // nearest row.
    EXPECT_EQ(balance.FindItem(RoomType::Hall, 4, 2), nullptr);
}

TEST_F(BalanceTest, NamesTheFileAndLineOfAMistake) {
    struct Case {
        std::string file, text, where, what;
    };
    const std::vector<Case> cases{
        {"Cards.csv", "Id,Name\n1,\"two\nlines\"\n# note\nx,Ann\n", "Cards.csv:5:", "Id"},
        {"Cards.csv", "Id,Quality\n1,Shiny\n", "Cards.csv:2:", "Shiny"},
        {"Cards.csv", "Id,Nmae\n1,Ann\n", "Cards.csv:2:", "Nmae"},
        {"Cards.csv", "Id,Name\n,Ann\n", "Cards.csv:2:", "Id"},
        {"Cards.csv", "Id,Name\n1,Ann,Bob\n", "Cards.csv:2:", "3 cells for 2 columns"},
        {"Cards.csv", "Id,Name\n1\n", "Cards.csv:2:", "1 cells for 2 columns"},
        {"Cards.csv", "Id,Name\n1,\"Ann\n2,Bob\n", "Cards.csv:2:", "never closed"},
        {"Cards.csv", "Id,Name\n1,A\"nn\n", "Cards.csv:2:", "stray quote"},
        {"Cards.csv", "Id,Id\n", "Cards.csv:1:", "two columns"},
        {"Cards.csv", "", "Cards.csv:1:", "header"},
        {"CardsLocation.csv", "Region,IdsDropText\n1,2;x\n", "CardsLocation.csv:2:", "'x'"},
        {"Constants.csv", "Name,Value\nStartSoft,1\n", "Constants.csv:1:", "IncomeDelay"},
        {"Constants.csv", "Name,Value\nStartSoft,1\nStartSoft,2\n", "Constants.csv:3:", "twice"},
    };
    for (const Case& mistake : cases) {
        const std::string path = "balance/" + mistake.file;
        const std::string good = _folder.Read(path);
        _folder.Write(path, mistake.text);
        // FailureOf gives an empty text when nothing is thrown, so a mistake that goes unnoticed
        // fails here as well.
        EXPECT_THAT(FailureOf([&] { Load(); }), AllOf(HasSubstr(mistake.where), HasSubstr(mistake.what)));
        // Without putting the good text back, a broken Cards.csv would still be there when the
        // cases of the other tables are loaded.
        _folder.Write(path, good);
    }
}

TEST_F(BalanceTest, EachTableReadsItsRewardsByItsOwnRule) {
    // A reward is written as type, amount and id, while Reward takes the id before the amount:
    // Box-1-3 becomes Reward(Box, 3, 1). Tasks accept any case in the name and skip empty parts,
    // unknown names, zero amounts and Tokens.
    _folder.Write("balance/Tasks.csv",
                  "ID,TaskType,RewardText\n1,Launch,soft-100;;Box-1-3;Bogus-5;Tokens-1\n"
                  "2,Launch,Soft-0;Tokens-1\n");
    // The same kind of text that rewards a task gives no reward at all in this table.
    _folder.Write("balance/TutorialConditions.csv", "ID,TaskType,RewardText\n1,Launch,Soft-100\n");
    // Offers do keep Tokens, and NoAds needs no amount.
    _folder.Write("balance/Offers.csv", "Id,RewardText\n1,NoAds;Tokens-1\n");
    _folder.Write("balance/DailyRewards.csv", "Day,RewardText\n1,Hard-0\n2,Hard-5\n");
    _folder.Write("balance/EventLocationProgressConfig.csv",
                  "RewardGroupId,RewardId,FirstRewardText,SecondRewardText\n1,1,Box-1-2,Card-4-7\n1,2,,Hard-1\n");
    const BalanceConfig balance = Load();

    EXPECT_THAT(balance.Tasks[0].Rewards, ElementsAre(Reward(Soft, 0, 100), Reward(Box, 3, 1)));
    EXPECT_THAT(balance.Tasks[1].Rewards, IsEmpty());
    EXPECT_THAT(balance.TutorialConditions[0].Rewards, IsEmpty());
    EXPECT_THAT(balance.Offers[0].Rewards, ElementsAre(Reward(NoAds, 0, 0), Reward(Tokens, 0, 1)));
    EXPECT_EQ(balance.DailyRewards[0].Reward, std::nullopt);
    EXPECT_EQ(balance.DailyRewards[1].Reward, Reward(Hard, 0, 5));
    EXPECT_EQ(balance.EventLocationProgressConfig[0].SecondReward, Reward(Card, 7, 4));
    // The second row names a second reward but no first one, and then the second is not kept
    // either.
    EXPECT_EQ(balance.EventLocationProgressConfig[1].SecondReward, std::nullopt);
}

TEST_F(BalanceTest, ComplainsOfEventDatesButKeepsTheRows) {
    _folder.Write("balance/LongTimeEventConfigs.csv",
                  "EventId,StartShowButtonDateString,StartDateString,EndDateString\n"
                  "1,03/01/2030 00:00:00,03/01/2030 00:00:00,03/08/2030 00:00:00\n"
                  "2,03/02/2030 00:00:00,03/01/2030 00:00:00,03/01/2030 00:00:00\n"
                  "3,soon,03/01/2030 00:00:00,03/08/2030 00:00:00\n");
    // Date mistakes are reported as errors and do not throw, so the collector has to be in place
    // before Load runs.
    const ExpectedErrors errors;

    // Index 2 is the row whose button date is the word "soon"; it is still there and its other
    // dates can be read.
    EXPECT_EQ(Load().LongTimeEventConfigs.at(2).EndDate(), DateTime(2030, 3, 8));
    EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr(":3: StartShowButtonDate >= StartDate EventId2"),
                                            HasSubstr(":3: StartDate >= EndDate EventId2"),
                                            HasSubstr(":4: StartShowButtonDateString TryParse false soon")));
}

TEST_F(BalanceTest, ProgressionFormulas) {
    // MathSystem takes no arguments and finds the balance through this container, which therefore
    // has to exist while the formulas run.
    Container services;
    BalanceConfig& balance = services.Emplace<GameBalanceConfigs>(_folder.Path()).EditBalance();
    balance.Progressions = {{{}, PriceFriction, 1.15F},
                            {{}, IncomeFriction, 1.5F},
                            {{}, Income},
                            {{}, CycleDelay, 0.95F},
                            {{}, PriceMorticianHireFriction, 2, 155}};
    const MathSystem math;
    struct Case {
        GameParamType type;
        int level;
        float base, expected;
    };
    // Price at level 2 is 100 x 1.15 x 1.15 = 132.25, rounded to 130. Income at level 2 is 10 x
    // 1.5 x 1.5 = 22.5 and gives 22, while level 1 still gives the base. The hire price ignores
    // the base of 7: 155 x 2 x 2 x 2 = 1240, rounded to 1200.
    for (const Case& row : std::vector<Case>{{Price, 0, 1234.5F, 1234.5F},
                                             {Price, 1, 100, 120},
                                             {Price, 2, 100, 130},
                                             {Price, 10, 100, 400},
                                             {Income, 0, 10.5F, 10},
                                             {Income, 1, 10.5F, 10},
                                             {Income, 2, 10, 22},
                                             {CycleDelay, 1, 5.126F, 5.13F},
                                             {CycleDelay, 2, 5, 4.54F},
                                             {MorticianCycle, 1, 5, 0},
                                             {MorticianHirePrice, 0, 7, 155},
                                             {MorticianHirePrice, 3, 7, 1200},
                                             {MorticianTrainPrice, 5, 7, 1},
                                             {Seats, 3, 2, 100},
                                             {Capacity, 3, 2, 0}}) {
        EXPECT_EQ(math.GetValue(row.type, row.level, row.base), row.expected) << EnumName(row.type) << row.level;
    }
    // With the last argument set, level 0 gives the price that level 1 has in the table above.
    EXPECT_EQ(math.GetValue(Price, 0, 100, true), 120);
    // The table is changed under a living MathSystem, which must read it at each call. Level 5
    // alone would be 100 x 1.15^5 = 201.1, rounded to 200; the added factor of 2 makes it 402.3,
    // rounded to 400.
    balance.Progressions.push_back({{}, BaseFriction, 2});
    EXPECT_EQ(math.GetValue(Price, 5, 100), 400);
}

TEST(MathSystemTest, RoundsHalvesToEven) {
    // Two leading digits are kept for the thousands and below, and a half goes to the even one:
    // 145 is 14.5 tens and becomes 140, 155 is 15.5 tens and becomes 160. The last row shows that
    // billions keep more digits.
    for (const auto& [value, rounded] : std::vector<std::pair<double, float>>{{7, 7},
                                                                              {99, 99},
                                                                              {145, 140},
                                                                              {155, 160},
                                                                              {999, 1000},
                                                                              {1250, 1200},
                                                                              {1350, 1400},
                                                                              {12345, 12000},
                                                                              {5e9, 5e9F},
                                                                              {123.44e9, 123.4e9F}}) {
        EXPECT_EQ(MathSystem::GetRoundedValue(value), rounded) << value;
    }
    // 2.25 is exact in binary, so this is a true half: 22.5 tenths go to the even 22.
    EXPECT_EQ(MathSystem::GetViewRoundedValue(2.25F, 1), 2.2F);
}

TEST(ProjectSettingsTest, OverridesWinAndMistakesSayWhere) {
    const TempFolder folder;
    // Loads anew at each call, so it sees whatever settings.json holds by then.
    const auto failure = [&](const ProjectSettings::Overrides& overrides) {
        return FailureOf([&] { ProjectSettings::Load(folder.Path(), overrides); });
    };
    folder.Write("settings.json", R"({"Cheats": false, "ReturnWindowOfflineTime": 30, "BalanceType": "Conversion"})");

    const ProjectSettings settings = ProjectSettings::Load(folder.Path(), {{"Cheats", "true"}});
    EXPECT_TRUE(settings.Cheats);
    EXPECT_EQ(settings.ReturnWindowOfflineTime, 30);
    EXPECT_EQ(settings.BalanceType, BalanceType::Conversion);
    // A mistake in an override is blamed on the --set option, not on a line of the file.
    EXPECT_THAT(failure({{"Cheat", "true"}}), HasSubstr("--set Cheat: "));
    EXPECT_THAT(failure({{"Cheats", "maybe"}}), AllOf(HasSubstr("--set Cheats: "), HasSubstr("maybe")));

    folder.Write("settings.json", "{\n\"Cheats\": true,\n\"IsInter\": 7\n}");
    EXPECT_THAT(failure({}), HasSubstr("settings.json:3: "));
    folder.Write("settings.json", "{\n\"Cheats\": true,\n\n}");
    EXPECT_THAT(failure({}), HasSubstr("settings.json:4: "));
}

TEST(ProjectSettingsTest, ALinkToAPageOfTheGameBecomesItsAddressAndAMissingPageSaysWhere) {
    const TempFolder folder;
    folder.Write("pages/terms of use.html", "<p>Terms</p>");
    folder.Write("settings.json", R"({"TermsLink": "pages/terms of use.html", "PrivacyLink": "https://a.example/p",
"GooglePlayLink": ""})");
    const ProjectSettings settings = ProjectSettings::Load(folder.Path(), {});
    // The folder for temporary files may be reached through a symbolic link, so the expected path
    // is resolved too. Spaces in the page's name become %20.
    EXPECT_EQ(settings.TermsLink, "file://" + std::filesystem::weakly_canonical(folder.Path()).generic_string() +
                                      "/pages/terms%20of%20use.html");
    EXPECT_EQ(settings.PrivacyLink, "https://a.example/p");
    // An empty link stays empty and is not taken for a missing page.
    EXPECT_EQ(settings.GooglePlayLink, "");

    folder.Write("settings.json",
                 "{\n\"TermsLink\": \"pages/terms of use.html\",\n\"PrivacyLink\": \"pages/privacy.html\"\n}");
    EXPECT_THAT(FailureOf([&] { ProjectSettings::Load(folder.Path(), {}); }),
                AllOf(HasSubstr("settings.json:3: "), HasSubstr("pages/privacy.html")));
}

} // namespace
} // namespace qa

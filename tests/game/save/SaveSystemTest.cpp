/*
 * Drives the whole game through saving, killing and relaunching, and checks what comes back from
 * its three save files. Most tests write a sample or a damaged variant, start the game with the
 * clock at the sample's save time, and then compare values and the errors that reached analytics.
 * The fixture's list of reports is shared with a wrapper added to the analytics system between
 * launch and loading. That order matters, since errors raised while loading have to find the
 * wrapper in place.
 */
#include <array>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "SaveSamples.h"
#include "engine/object/Strings.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/TimelineSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/values/SavedValues.h"
#include "game/data/GameSettings.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/save/SaveSystem.h"
#include "game/services/analytics/AnalyticsSystem.h"
#include "platform/Preferences.h"
#include "support/ExpectedErrors.h"
#include "support/GameTest.h"

namespace qa {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum GameParamType;

/// Each file with a value that only it holds.
struct SaveFile {
    std::string_view name;
    std::string_view sample;
    // This value is stored in no other of the three files, so it tells whether this one was
    // loaded.
    GameParamType value;
    // What the sample holds for that value. It must be above zero, because a lost file is
    // recognised by a smaller number.
    float saved;
};

// The main file must stay first, as a later test picks it by index 0. The numbers repeat those in
// the samples and have to change along with them.
constexpr std::array<SaveFile, 3> SaveFiles{{{"main", MainSample, Hard, 77},
                                             {"game_main", GameSample, Tokens, 12},
                                             {"level_main_1", LevelSample, Soft, 4321.5F}}};

/// Keeps the arguments of each `LogError` that reaches the analytics.
class ErrorReports : public IAnalyticsWrapper {
public:
    // Borrows the list, so the list has to outlive the analytics system that owns this wrapper.
    explicit ErrorReports(std::vector<std::string>& reports) : _reports(&reports) {}

    void Init(const ProjectSettings& /*settings*/) override {}

    // Other events are dropped, which lets a test match the list as a whole and so prove that no
    // further error was sent.
    void SendEvent(GameEvents eventType, const Arguments& parameters) override {
        if (eventType == GameEvents::LogError) {
            _reports->push_back(parameters.ToString());
        }
    }

private:
    std::vector<std::string>* _reports;
};

class SaveSystemTest : public GameTest {
protected:
    // Reads the amount from the running game, not from a file.
    static float Value(GameParamType type) { return CollectValue(type).Value; }
    static SaveSystem& Save() { return Resolve<SaveSystem>(); }

    // Gives the text alone. A test that must tell an empty file from an absent one looks at the
    // status of Read as well.
    std::string Text(std::string_view name) { return GetFiles().Read(name).text; }

    /// Starts the game on the three samples, with `text` as the file `name`.
    void StartOnSamples(std::string_view name = "main", std::string_view text = MainSample) {
        // The old game has to be gone first, or it could save its own state over the files written
        // below.
        Kill();
        for (const SaveFile& file : SaveFiles) {
            GetFiles().Write(file.name, std::string(file.sample));
            // Tests call this in loops, and a copy set aside in an earlier round would otherwise
            // be taken for one of this round.
            GetFiles().Delete(std::string(file.name) + ".corrupt");
        }
        // Comes after the loop so that it replaces the sample of the same name. With the default
        // arguments it just writes the main sample again.
        GetFiles().Write(name, std::string(text));
        StartAtTheTimeOfTheSamples();
    }

    // Launches on whatever files are there. Tests that want to see what an earlier run left behind
    // call this directly, because StartOnSamples would write the samples anew.
    void StartAtTheTimeOfTheSamples() {
        // Noon on 2 June 2025, equal to TimeStr in the level sample. A later time would count as
        // time away and could change the loaded amounts.
        GetClock().Set({2025, 6, 2, 12});
        _reports.clear();
        Launch();
        // The system can be resolved once the game is launched, and the wrapper must be in before
        // loading goes on, or load errors would be missed.
        Resolve<AnalyticsSystem>().AddWrapper(std::make_unique<ErrorReports>(_reports));
        PlayUntilLoaded();
    }

    // Finds the damaged file by address, so the argument must be an element of SaveFiles itself. A
    // copy would match none, and the damaged file would be checked too.
    void ExpectOthersKept(const SaveFile& damaged) {
        for (const SaveFile& file : SaveFiles) {
            // Cash may have grown by the moments that loading took.
            if (&file != &damaged) {
                // A margin of 0 asks for the exact amount of Hard and Tokens; just Soft is given
                // room.
                EXPECT_NEAR(Value(file.value), file.saved, file.value == Soft ? 100 : 0) << file.name;
            }
        }
    }

    std::vector<std::string> _reports;
};

TEST_F(SaveSystemTest, ANewGameSavesAfterThreeSecondsAndComesBackTheSame) {
    Start();
    EXPECT_FALSE(Save().IsSave());
    EXPECT_EQ(Save().GetCurrentLocation(), FirstLocation);
    EXPECT_EQ(Value(Soft), Resolve<GameBalanceConfigs>().DefaultBalance().StartSoft);
    EXPECT_EQ(Value(Hard), 0);
    EXPECT_EQ(Value(MaxWorkers), 1);
    Resolve<GameSettings>().SetMuteSound(true);
    Resolve<GameFlags>().Set(GameFlag::AllAdsRemoved);
    Resolve<BoostSystem>().RunAdBoost(AdPlacement::VideoBoost);
    RestoreValue({Hard, 5});
    RestoreValue({Tokens, 6});
    RestoreValue({Soft, 70000});
    // Just past the three seconds after which the game saves by itself; nothing here asks for a
    // save.
    Play(3.1);
    EXPECT_THAT(Text("main"), testing::StartsWith(R"({"_saveVersion":16,)"));
    // The closing bracket right after the entry shows that Hard is the sole value in this list.
    EXPECT_THAT(Text("main"), HasSubstr(R"("_values":[{"Type":2,"Value":5}],)"));
    // Soft has type 1 and belongs to the level file. A second copy here could disagree with it.
    EXPECT_THAT(Text("game_main"), Not(HasSubstr(R"({"Type":1,"Value")")));
    EXPECT_TRUE(GetFiles().Exists("level_main_1"));

    Kill();
    Start();
    EXPECT_TRUE(Save().IsSave());
    EXPECT_EQ(Value(Hard), 5);
    EXPECT_EQ(Value(Tokens), 6);
    EXPECT_NEAR(Value(Soft), 70000, 100);
    EXPECT_TRUE(Resolve<GameSettings>().MuteSound());
    EXPECT_TRUE(Resolve<GameFlags>().Has(GameFlag::AllAdsRemoved));
    EXPECT_TRUE(Resolve<BoostSystem>().GetAdBoost(AdPlacement::VideoBoost)->IsActive());
    // The second run has barely begun, so the play time must include what the first one saved.
    EXPECT_GT(Resolve<TimelineSystem>().PlayTime(), 2.5);
    EXPECT_THAT(Save().GetVisitedLevels(), ElementsAre(FirstLocation));
}

// Goes both ways: the samples must load without a report, and a save made from the loaded state
// must still hold the picked fragments, including data that this test never touches in the game.
TEST_F(SaveSystemTest, LoadsAHandWrittenSaveAndLosesNoneOfIt) {
    StartOnSamples();
    EXPECT_THAT(_reports, IsEmpty());
    EXPECT_EQ(Value(Corpses), 9);
    EXPECT_EQ(Resolve<GameSystem>().DailyRestartTime(), DateTime(2025, 6, 3, 4));
    EXPECT_EQ(Resolve<GameProgressFactory>().GetProgressGameSystem(BoxStoreTimer)->CurrentValue(), 0.1F);
    EXPECT_EQ(Resolve<CardsFactory>().GetCard(2)->Level(), 1);

    Save().SaveAll();
    // The C in the middle of the first key is the Cyrillic letter, as in the sample. Typed in
    // Latin it looks the same but matches nothing.
    for (const char* kept : {R"("CountСorpse":41)", R"({"Placement":11,"Count":2})", R"("ShopId":"a\"b")"}) {
        EXPECT_THAT(Text("main"), HasSubstr(kept));
    }
    EXPECT_THAT(Text("game_main"), HasSubstr(R"({"Type":2,"Time":86400.5,)"));
    EXPECT_THAT(Text("game_main"), HasSubstr(R"({"Id":2,"Amount":5,"Level":1,"Assigned":true})"));
    EXPECT_THAT(Text("level_main_1"), HasSubstr(R"({"SKinId":3,"IsGold":true,"State":1})"));
    EXPECT_THAT(Text("level_main_1"), HasSubstr(R"("Type":32,"Target":300)"));
}

TEST_F(SaveSystemTest, SavesNothingWhileLoading) {
    Launch();
    // Three steps leave the game in the middle of loading. A save now would put a half-filled
    // state over the player's file, so the call must write nothing.
    Step(3);
    Save().SaveAll();
    EXPECT_FALSE(GetFiles().Exists("main"));

    PlayUntilLoaded();
    // The same call once loading is over, which proves that the missing file above was due to the
    // loading.
    Save().SaveAll();
    EXPECT_TRUE(GetFiles().Exists("main"));
}

TEST_F(SaveSystemTest, ABatchSavesOnceAtItsOutermostEndWithEveryChangeInIt) {
    Start();
    // Brings the file up to date first, so that any difference from this text comes from the
    // batch.
    Save().SaveAll();
    const std::string before = Text("main");
    {
        const SaveBatch batch(Save());
        // A payment saves on its own; the mark that it was taken comes after it.
        Resolve<GameSystem>().AddCurrency(Hard, 5, GetCurrencyPlace::DailyRewards);
        {
            const SaveBatch inner(Save());
            // Neither this direct call nor the end of the inner batch may write; the check after
            // the block still sees the old text.
            Save().SaveAll();
        }
        EXPECT_EQ(Text("main"), before);
    }
    EXPECT_THAT(Text("main"), HasSubstr(R"({"Type":2,"Value":5})"));
}

TEST_F(SaveSystemTest, AnUnreadableFileIsSetAsideAndTheOthersKeepTheirProgress) {
    for (const SaveFile& file : SaveFiles) {
        const std::string sample(file.sample);
        // Five kinds of damage: empty, cut in half, an array in place of the object, text where a
        // number belongs, and a number too large for a double. The last two rename the old value,
        // so "Value":77 becomes "Value":1e999,"Was":77 and the JSON stays well formed.
        for (const std::string& text : {std::string(), sample.substr(0, sample.size() / 2), std::string("[1]"),
                                        ReplaceAll(sample, R"("Type":)", R"("Type":"x","Was":)"),
                                        ReplaceAll(sample, R"("Value":)", R"("Value":1e999,"Was":)")}) {
            SCOPED_TRACE(std::string(file.name) + ": " + text);
            StartOnSamples(file.name, text);

            EXPECT_THAT(_reports, ElementsAre(HasSubstr("(0004) Error. Load ")));
            // For the empty text the comparison below might also hold if no copy existed, so the
            // status is checked first.
            EXPECT_EQ(GetFiles().Read(std::string(file.name) + ".corrupt").status, FileText::Status::Read);
            EXPECT_EQ(Text(std::string(file.name) + ".corrupt"), text);
            EXPECT_LT(Value(file.value), file.saved);
            ExpectOthersKept(file);
        }
    }
}

TEST_F(SaveSystemTest, AbsurdNumbersAreReportedAndTheGamePlaysOn) {
    for (const SaveFile& file : SaveFiles) {
        for (const char* number : {"1e300", "-1e300", "-7", "2147483647"}) {
            // Every number but the kinds of things, which would have the whole entry left out.
            std::string text(file.sample);
            for (const char* key :
                 {"Value", "_playtime", "_alltime", "Id", "Count", "Level", "Target", "Current", "Time", "LeftDuration",
                  "Counter", "Corpses", "LastTaskId", "CorpsesQueue", "Amount"}) {
                // Matches by the first digit, which finds a number of any length: "Value":77 is
                // caught at digit 7 and becomes "Value": 1e300,"Was":77.
                for (char digit = '0'; digit <= '9'; ++digit) {
                    // The space after the colon keeps a new number from being matched again.
                    // Without it, "Id":1 turned into "Id":2147483647 would be caught once more at
                    // digit 2.
                    text = ReplaceAll(text, fmt::format("\"{}\":{}", key, digit),
                                      fmt::format("\"{}\": {},\"Was\":{}", key, number, digit));
                }
            }
            SCOPED_TRACE(text);
            StartOnSamples(file.name, text);

            // Many entries are bad at once, so one matching report among them is enough.
            EXPECT_THAT(_reports, Contains(HasSubstr("out of range")));
            // The JSON itself is readable, so the file must not be set aside; just the numbers are
            // dealt with.
            EXPECT_FALSE(GetFiles().Exists(std::string(file.name) + ".corrupt"));
            EXPECT_GE(Value(file.value), 0);
            if (file.value != Hard) {
                EXPECT_EQ(Value(Hard), 77);
            }
            // Runs past the three-second save, so the accepted values also go through play and
            // saving.
            Play(4);
        }
    }
}

TEST_F(SaveSystemTest, AnAbsurdNumberOfResearchersIsNotSpawned) {
    StartOnSamples("game_main", R"({"_params":[{"Type":38,"Value":1e9}]})");

    EXPECT_THAT(_reports, ElementsAre(HasSubstr("out of range")));
    // A billion was asked for. The limit leaves room for the usual characters of the scene.
    EXPECT_LT(GetGame().Describe().characters, 200);
}

TEST_F(SaveSystemTest, UnknownAndImpossibleFlagsAreLeftOut) {
    // The good flag comes last, so it is kept only if reading goes on after the bad ones. One
    // report for the list means that TutorialRunning is dropped without a word.
    StartOnSamples("main", ReplaceAll(MainSample, R"("_flags":[1,2])", R"("_flags":[999,7,2])"));

    EXPECT_THAT(_reports, ElementsAre(HasSubstr("_flags 999 is unknown")));
    EXPECT_TRUE(Resolve<GameFlags>().Has(GameFlag::AllAdsRemoved));
    EXPECT_FALSE(Resolve<GameFlags>().Has(GameFlag::TutorialRunning));
}

TEST_F(SaveSystemTest, AnUnreadableSaveTimeCountsAsNoTimeAway) {
    StartOnSamples("level_main_1", ReplaceAll(LevelSample, "06/02/2025 12:00:00", "yesterday"));

    EXPECT_THAT(_reports, ElementsAre(HasSubstr("(0004) Error. Load SaveTime data.")));
    EXPECT_TRUE(Save().IsSave());
    // The sample holds 5000.25, so fewer than ten seconds may have been added.
    EXPECT_LT(Resolve<TimelineSystem>().AllTime(), 5010);
}

TEST_F(SaveSystemTest, OnlyAMainFileWithoutAVersionIsUpgradedAndOnlyOnce) {
    // Skipping the tutorial sets flags, and a player who has any is given none.
    Set("SkipTutorial", "false");
    StartOnSamples("main", R"({"_values":[{"Type":2,"Value":7}]})");
    for (int launch = 0; launch < 2; ++launch) {
        // The saved 7 plus a gift of 500. Tokens and Corpses end at 500 and 1500 exactly, without
        // the 12 and 9 of the game sample on top.
        EXPECT_EQ(Value(Hard), 507);
        EXPECT_EQ(Value(Tokens), 500);
        EXPECT_EQ(Value(Corpses), 1500);
        EXPECT_EQ(Value(MaxWorkers), 3);
        EXPECT_EQ(Resolve<CardsFactory>().GetCard(7)->Amount(), 10);
        EXPECT_TRUE(Resolve<GameFlags>().Has(GameFlag::CryogenicOpened));
        // Launches again for the second round, where a repeated upgrade would show as 1007 Hard.
        Start();
    }

    StartOnSamples();
    Kill();
    // A missing main file beside the other two is an error and not an old save, so Hard is 0 and
    // not 500. The game is killed before the delete, as it could write the file again.
    GetFiles().Delete("main");
    StartAtTheTimeOfTheSamples();
    EXPECT_THAT(_reports, ElementsAre(HasSubstr("(0004) Error. Load main data.")));
    EXPECT_EQ(Value(Hard), 0);
    ExpectOthersKept(SaveFiles[0]);
}

TEST_F(SaveSystemTest, QuittingInAnEventLocationLeadsBackToTheLastMainOne) {
    Start();
    Save().SaveAll();
    // The last current level is of the event type, so loading has to fall back to level 3. The
    // visited list names level 3 twice as type 1 and once as type 2; the repeat is dropped and two
    // remain.
    GetFiles().Write("main", R"({"_saveVersion":16,"_currentLevels":[{"Id":3,"Type":1},{"Id":100,"Type":2}],
        "_visitedLevels":[{"Id":3,"Type":1},{"Id":3,"Type":2},{"Id":3,"Type":1}]})");
    Save().LoadMainData();

    EXPECT_EQ(Save().GetCurrentLocation(), (LevelInfoData{3, LevelType::Main}));
    EXPECT_EQ(Value(Level), 3);
    EXPECT_EQ(Save().GetVisitedLevels().size(), 2U);
}

TEST_F(SaveSystemTest, AFullDiskIsReportedAndTheLastGoodSaveStays) {
    StartOnSamples();
    const ExpectedErrors errors;
    GetPlatform().SetDiskFull(true);
    Resolve<GameSystem>().AddCurrency(Hard, 100, GetCurrencyPlace::Cheats);
    Kill();
    // Failed writes may surface late, so the queue is emptied before the error lines are read.
    GetFiles().Flush();
    EXPECT_THAT(errors.Lines(), Not(IsEmpty()));

    GetPlatform().SetDiskFull(false);
    StartAtTheTimeOfTheSamples();
    EXPECT_THAT(_reports, IsEmpty());
    // The 177 of the first run never reached the disk. Relaunching without rewriting the samples
    // is what gives this check its meaning.
    EXPECT_EQ(Value(Hard), 77);
}

TEST_F(SaveSystemTest, AWipeThatClosesTheGameLeavesNothingBehind) {
    StartOnSamples();
    // Gives the wipe a preference to remove; without it the last check would hold anyway.
    Resolve<Preferences>().SetInt("seen", 1);
    SaveSystem::DeleteSaveStatic(true);
    Step();
    EXPECT_FALSE(IsRunning());

    // Checked before the next start, since a new game writes these files again.
    for (const SaveFile& file : SaveFiles) {
        EXPECT_FALSE(GetFiles().Exists(file.name)) << file.name;
    }
    Start();
    EXPECT_FALSE(Resolve<Preferences>().HasKey("seen"));
}

TEST_F(SaveSystemTest, ClearSavesStartsAfresh) {
    // Has to be set before the launch. The samples hold 77 and 12, so the zeros below show that
    // they were discarded.
    Set("ClearSaves", "true");
    StartOnSamples();

    EXPECT_EQ(Value(Hard), 0);
    EXPECT_EQ(Value(Tokens), 0);
    EXPECT_FALSE(Save().IsSave());
}

} // namespace
} // namespace qa

#include <algorithm>

#include "check-content/CheckContent.h"
#include "engine/object/Strings.h"
#include "game/core/CoreTest.h"
#include "game/data/DataFolder.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/monetization/timeoffers/TimeOffersFactory.h"
#include "game/monetization/timeoffers/TimeOffersWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

namespace {

using enum GameParamType;
using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

/// The shipped hidden conditions, met by a player who comes back now and then as well as by one who plays on.
class ConditionsTest : public CoreTest {
protected:
    /// Whether the condition that starts the tutorial or the offer of that id has been met.
    static bool IsMet(const TaskSystem::TaskList& conditions, int id) {
        return std::ranges::any_of(conditions, [id](const Owned<GameTask>& condition) {
            return condition->ID() == id && condition->Config().Class != TaskClass::TimerOfferReShow &&
                   (condition->IsCompleted() || condition->IsFinished());
        });
    }

    static void Bury(int count) {
        for (int burial = 0; burial < count; ++burial) {
            Param(Corpses).Change(1);
        }
    }

    TimeOffersWindow& Window() const { return *Resolve<WindowsSystem>().GetWindow<TimeOffersWindow>(); }

    Inject<TaskSystem> _conditions;
    Inject<TimeOffersFactory> _offers;
};

TEST_F(ConditionsTest, BurialGoalsCountAllBurialsSoFarOfTheirKindOfLocationThroughRestarts) {
    Begin();
    Param(Corpses).SetValue(149);
    Quit();
    Begin();
    Bury(1);
    EXPECT_TRUE(IsMet(_conditions->TutorialConditions(), 118)) << "the town is announced";
    EXPECT_TRUE(IsMet(_conditions->TutorialConditions(), 111)) << "the player is asked for a word";
    EXPECT_TRUE(IsMet(_conditions->TimerOfferConditions(), 102));
    ASSERT_NE(_offers->GetEntity(102), nullptr);
    Play(1);
    EXPECT_EQ(Window().CurrentEntity(), _offers->GetEntity(102));
    Window().Close();
    // Sixty burials in this launch, more than the event's offer asks for, but none of them in the event's town.
    Bury(59);
    EXPECT_EQ(_offers->GetEntity(103), nullptr) << "the event's offer waits for the event's town";

    MoveTo(Fair);
    Bury(59);
    Quit();
    Begin();
    MoveTo(Fair);
    EXPECT_EQ(_offers->GetEntity(103), nullptr);
    Bury(1);
    ASSERT_NE(_offers->GetEntity(103), nullptr);
    Play(1);
    EXPECT_EQ(Window().CurrentEntity(), _offers->GetEntity(103)) << "it opens where it is sold";
}

TEST_F(ConditionsTest, ARunningOfferComesBackWithABurialOnceItsPauseIsOverAndAtTheFirstAfterALaunch) {
    Begin();
    Param(Corpses).SetValue(150);
    TimeOfferEntity* offer = _offers->GetEntity(102);
    ASSERT_NE(offer, nullptr);
    const auto shownAfter = [&](double seconds) {
        // The starter pack greets a start too, and the offer may wait behind it.
        Resolve<WindowsSystem>().CloseAllWindows();
        Play(1);
        if (seconds > 0) {
            Absent(seconds);
        }
        Bury(1);
        Play(1);
        return Window().IsOpened() && Window().CurrentEntity() == _offers->GetEntity(102);
    };
    EXPECT_TRUE(shownAfter(0)) << "its first show, called off with the starter pack, comes once the screen is free";
    // Its pause is an hour, and it runs for two.
    EXPECT_FALSE(shownAfter(0));
    EXPECT_FALSE(shownAfter(50 * 60));
    EXPECT_TRUE(shownAfter(15 * 60));
    Quit();
    Begin();
    EXPECT_TRUE(shownAfter(0)) << "the first burial after a launch shows it";
    EXPECT_FALSE(shownAfter(0));
}

TEST(ConditionChecksTest, RefuseGoalsThatStartAgainAtEveryLaunchOffersThatNeverComeBackAndFlagsThatNothingSets) {
    const DataFolder folder;
    const auto edit = [&folder](const std::string& file, std::string_view from, std::string_view to) {
        const std::string path = "balance/" + file;
        const std::string text = folder.Read(path);
        ASSERT_NE(text.find(from), std::string::npos) << from;
        folder.Write(path, ReplaceAll(text, from, to));
    };
    // The town's announcement after thirty burials in one sitting; offer 102 with no row to show it again, and the row
    // of 103 before its start, which counts home burials; the litter that nothing lets in; offer 101 waiting for an
    // item that is not built yet.
    edit("TutorialConditions.csv", "118,1,ReachBuriedCorpses,1,,30,", "118,1,BuryCorpses,,,30,");
    edit("TimeOfferSpawn.csv", "102,0,ReachBuriedCorpses,1,,150,,TimerOfferReShow,,,\n", "");
    edit("TimeOfferSpawn.csv",
         "103,0,ReachBuriedCorpses,2,,60,,TimerOffer,,,\n103,0,ReachBuriedCorpses,2,,60,,TimerOfferReShow",
         "103,0,ReachBuriedCorpses,2,,60,,TimerOfferReShow,,,\n103,0,ReachBuriedCorpses,2,,60,,TimerOffer");
    edit("Tutorial.csv", ";ClickableTrashOpened,", ",");
    edit("TimeOfferSpawn.csv", "103,0,ReachBuriedCorpses,2,,60,,TimerOffer,",
         "103,0,ReachBuriedCorpses,1,,60,,TimerOffer,");
    edit("TimeOfferSpawn.csv", "101,0,UpgradeRoom,,,1,,TimerOffer,", "101,0,ReachItemLevel,1,1,3,,TimerOffer,");

    const std::vector<std::string> mistakes = CheckContent(folder.Path());
    for (const std::string_view what :
         {"TutorialConditions.csv:.*: BuryCorpses counts 30 events", "TimeOfferConfig.csv:4: .*never show again",
          "TimeOfferSpawn.csv:.*comes after", "flag ClickableTrashOpened",
          "TimeOfferSpawn.csv:.*ReachItemLevel reads its item's level",
          "TimeOfferSpawn.csv:.*an offer of the event's town starts on what the main locations can meet"}) {
        EXPECT_THAT(mistakes, Contains(ContainsRegex(what))) << what;
    }
    EXPECT_THAT(mistakes, Not(Contains(HasSubstr("ReachBuriedCorpses counts")))) << "a lasting total is fine";
    EXPECT_EQ(std::ranges::count_if(
                  mistakes, [](const std::string& line) { return line.find("never show") != std::string::npos; }),
              1);
}

} // namespace

} // namespace qa

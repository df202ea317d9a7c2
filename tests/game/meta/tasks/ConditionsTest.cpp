#include <algorithm>

#include "game/core/CoreTest.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/monetization/timeoffers/TimeOffersFactory.h"
#include "game/monetization/timeoffers/TimeOffersWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

namespace {

using enum GameParamType;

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
    EXPECT_NE(_offers->GetEntity(102), nullptr);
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
    // Its pause is an hour, and it runs for two.
    EXPECT_FALSE(shownAfter(0));
    EXPECT_FALSE(shownAfter(50 * 60));
    EXPECT_TRUE(shownAfter(15 * 60));
    Quit();
    Begin();
    EXPECT_TRUE(shownAfter(0)) << "the first burial after a launch shows it";
    EXPECT_FALSE(shownAfter(0));
}

} // namespace

} // namespace qa

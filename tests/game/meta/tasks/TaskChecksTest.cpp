/*
 * Runs the content checker over a chain with one mistake in each of its six rows and matches the
 * complaints in the order of the rows.
 */
#include "check-content/Mistakes.h"
#include "check-content/TaskChecks.h"
#include "game/meta/tasks/TasksTest.h"

namespace qa {

namespace {

using enum GameEvents;
using testing::HasSubstr;
using TaskChecksTest = TasksTest;

TEST_F(TaskChecksTest, RefusesAChainThatWouldStickOrPayForEver) {
    BeginWith({Row(ReachItemLevel, Embalming, 999, 3), Row(ReachItemLevel, Embalming, 1, 999),
               Row(UpgradeRoom, static_cast<int>(RoomType::Cemetery), 0, 0), Row(CurrencySpend, 0, 0, 1, ""),
               Row(Prog1, 0, 0, 1), Row(BuyRoom, Garage, 0, 0)});
    Mistakes mistakes;
    CheckTasks(mistakes);
    // ElementsAre also fails on an extra line, so no row may draw two complaints. The last one
    // concerns the BuyRoom row because it ends the chain.
    EXPECT_THAT(mistakes.Lines(),
                testing::ElementsAre(HasSubstr("no item"), HasSubstr("Cap"), HasSubstr("cannot be upgraded"),
                                     HasSubstr("reward"), HasSubstr("PROG1"), HasSubstr("repeats")));
}

} // namespace

} // namespace qa

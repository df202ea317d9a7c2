/*
 * Checks the daily features of the default balance: quests, the stars' rewards, the ladder of
 * gifts and the wheel. CheckDailies runs one DailyCheck, whose four parts depend on no result of
 * each other. Nearly all rules go through Require, which notes a broken one and lets the check go
 * on. Quests and gifts are also compared with the number of views in their windows' prototypes, so
 * tables and windows have to change together.
 */
#include "check-content/DailyChecks.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "game/data/CollectionExtensions.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/Localization.h"
#include "game/meta/daily/DailyQuestWindow.h"
#include "game/meta/daily/DailyRewardsWindow.h"

namespace qa {

namespace {

constexpr int LadderDays = 14;
constexpr int StarCount = 3;
constexpr int SectorsOfArt = 8;
constexpr std::array GiftTypes{GameParamType::Hard, GameParamType::Tokens, GameParamType::AdTickets,
                               GameParamType::Box};

// Keeps references to the balance and to Mistakes, so both must outlive it.
class DailyCheck {
public:
    DailyCheck(const BalanceConfig& balance, Mistakes& mistakes) : _balance(balance), _mistakes(mistakes) {}

    void Run() {
        CheckQuests();
        CheckStars();
        CheckLadder();
        CheckWheel();
    }

private:
    // `holds` is the rule as it should be, and a mistake is noted when it is false. Arguments are
    // evaluated before the call, so a condition must guard its own pointers and the message is
    // built even when the rule holds.
    void Require(bool holds, SourceLocation where, std::string_view message) {
        if (!holds) {
            _mistakes.Add(where, message);
        }
    }

    // Used where no single row is to blame: a row is missing, or the value belongs to the balance
    // itself.
    SourceLocation Where() const { return _balance.Source.where; }

    // Walks every component of the window's prototype, inactive ones included, and counts those
    // that `isView` accepts. The callers pass a dynamic_cast, whose null result counts as no.
    static int CountIn(std::string_view window, auto isView) {
        const Node& prototype = Resolve<Templates>().Prototype(window);
        return static_cast<int>(
            std::ranges::count_if(prototype.FindAllInChildren<Component>(Inactive::Include), isView));
    }

    void CheckQuests() {
        const int target = _balance.DailyQuestsTargetPoints;
        int points = 0;
        for (const TaskConfig& row : _balance.DailyQuests) {
            Require(row.Class == TaskClass::DailyQuest, row.Source, "a daily quest has the class DailyQuest");
            Require(!row.Rewards.empty(), row.Source, "a daily quest needs a first reward, or it can never be claimed");
            const std::string text = "TASK_" + ToUpper(EnumName(row.TaskType));
            Require(Resolve<Localization>().Has(text), row.Source, fmt::format("the quest's text {} is missing", text));
            // A Var1 that does not parse as a number adds 0. Quests of 10, 20 and 30 bring 60,
            // which is enough for a target of 50 but not of 70.
            points += ParseInt(row.Var1).value_or(0);
        }
        // With no quests there is no front row to report at, and the window and the box are not
        // checked either.
        if (_balance.DailyQuests.empty()) {
            return;
        }
        Require(points >= target, _balance.DailyQuests.front().Source,
                fmt::format("the quests bring {} points, fewer than DailyQuestsTargetPoints {}", points, target));
        const int rows = CountIn("Windows/DailyQuests",
                                 [](const Component* part) { return dynamic_cast<const DailyQuestItem*>(part); });
        // The window's rows are an upper limit: fewer quests than rows is fine.
        Require(static_cast<int>(_balance.DailyQuests.size()) <= rows, _balance.DailyQuests.front().Source,
                fmt::format("the daily quests' window has {} rows for {} quests", rows, _balance.DailyQuests.size()));
        const OfferConfig* box = FindBy(_balance.Offers, &OfferConfig::Id, OfferIds::DailyQuestsBox);
        // The null test must stay first, as the rest reads the offer. Value 2 with Value1 4
        // passes, equal values pass, and 4 with 2 does not.
        Require(
            box != nullptr && box->Value >= 1 && box->Value1 >= box->Value, Where(),
            fmt::format(
                "the daily quests' box is rolled from offer {}, whose Value and Value1 are the fewest and most cards",
                OfferIds::DailyQuestsBox));
    }

    void CheckStars() {
        Require(static_cast<int>(_balance.DailyQuestsRewards.size()) >= StarCount, Where(),
                "DailyQuestsRewards needs a row for each of the three stars");
        for (const DailyQuestsRewardConfig& row : _balance.DailyQuestsRewards) {
            Require(row.ParamType != GameParamType::None && row.Value > 0, row.Source, "a star pays something");
        }
    }

    void CheckLadder() {
        const int views = CountIn("Windows/DailyRewards",
                                  [](const Component* part) { return dynamic_cast<const DailyRewardItem*>(part); });
        Require(views == LadderDays, Where(), fmt::format("the gifts' window shows {} days, not 14", views));
        for (int day = 1; day <= LadderDays; ++day) {
            // Finds both a day without a row and a day with two. A row for day 15 is never asked
            // about here, which is why the loop over the rows below checks the range.
            const auto count = std::ranges::count(_balance.DailyRewards, day, &DailyRewardConfig::Day);
            Require(count == 1, Where(), fmt::format("DailyRewards needs one row for day {}", day));
        }
        for (const DailyRewardConfig& row : _balance.DailyRewards) {
            Require(row.Day >= 1 && row.Day <= LadderDays, row.Source, "the ladder's days are 1 to 14");
            // Reward may be empty, so it is tested before its Type is read.
            Require(row.Reward && std::ranges::count(GiftTypes, row.Reward->Type) > 0, row.Source,
                    "a day's gift is Hard, Tokens, AdTickets or a Box, of an amount above 0");
        }
    }

    void CheckWheel() {
        const std::vector<FortuneReward>& sectors = _balance.FortuneRewards;
        Require(!sectors.empty(), Where(), "FortuneRewards needs the wheel's sectors");
        float weights = 0;
        for (std::size_t place = 0; place < sectors.size(); ++place) {
            const FortuneReward& sector = sectors[place];
            // The third row must have Id 2. A row moved or inserted in the middle means
            // renumbering those after it.
            Require(sector.Id == static_cast<int>(place), sector.Source, "a sector's Id is its place, from 0");
            Require(sector.Weght >= 0, sector.Source, "a sector's Weght is not below 0");
            Require(sector.Reward.Type != GameParamType::None && sector.Reward.Amount > 0, sector.Source,
                    "a sector pays something");
            weights += sector.Weght;
        }
        // A single sector may weigh 0 as long as the sum is above 0: 0, 0 and 5 pass. An empty
        // table is let through because it has been reported above.
        Require(sectors.empty() || weights > 0, Where(), "the wheel's weights add up to nothing");
        // Another number of sectors is only a warning, unlike the other rules here, and an empty
        // table has no front row to point to.
        if (static_cast<int>(sectors.size()) != SectorsOfArt && !sectors.empty()) {
            _mistakes.Warn(sectors.front().Source, "the wheel's art is drawn for eight sectors");
        }
        Require(_balance.WheelOfFortuneTime > 0, Where(), "WheelOfFortuneTime must be above 0");
        Require(_balance.WheelOfFortunePriceHard > 0, Where(), "WheelOfFortunePriceHard must be above 0");
        Require(_balance.WheelOfFortuneCountFree >= 0, Where(), "WheelOfFortuneCountFree is not below 0");
        Require(_balance.WheelOfFortuneCountAds >= -1, Where(), "WheelOfFortuneCountAds is -1 for no limit, or more");
    }

    const BalanceConfig& _balance;
    Mistakes& _mistakes;
};

} // namespace

void CheckDailies(Mistakes& mistakes) {
    DailyCheck(Resolve<GameBalanceConfigs>().DefaultBalance(), mistakes).Run();
}

} // namespace qa

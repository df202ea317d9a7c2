#include "check-content/ConditionChecks.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "engine/object/Inject.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/meta/tasks/GameTask.h"
#include "game/save/LevelInfoData.h"

namespace qa {

namespace {

using enum GameEvents;

/// Goals whose count follows what lasts, a total, rather than adding up events.
constexpr std::array LastingTypes{ReachBuriedCorpses};
/// Goals that read their item's level as they are built: the conditions are built with the game's file, before the
/// location's rooms stand, so they would find no item.
constexpr std::array ItemLevelTypes{ReachItemLevel, TrainMortician, TrainGardener};
/// Goals that a single event meets, whatever their number.
constexpr std::array SingleEventTypes{LevelFirstVisit, RoomQueueFill, FinishDefaultTask};

class ConditionCheck {
public:
    ConditionCheck(const BalanceConfig& balance, Mistakes& mistakes) : _balance(balance), _mistakes(mistakes) {}

    void Run() {
        for (const std::vector<TaskConfig>* rows : {&_balance.TutorialConditions, &_balance.TimeOfferSpawn}) {
            for (const TaskConfig& row : *rows) {
                CheckGoal(row);
            }
        }
        CheckReShows();
    }

private:
    /// A condition's count is saved as nothing and the time offers' are cleared at every move, so a goal that adds up
    /// events is met only by a player who does them all in one sitting.
    void CheckGoal(const TaskConfig& row) {
        if (std::ranges::count(ItemLevelTypes, row.TaskType) > 0) {
            _mistakes.Add(row.Source, fmt::format("{} reads its item's level as it is built, and a condition is built "
                                                  "before the location's rooms stand: ask for UpgradeRoomItem",
                                                  EnumName(row.TaskType)));
            return;
        }
        if (std::ranges::count(LastingTypes, row.TaskType) > 0 ||
            std::ranges::count(SingleEventTypes, row.TaskType) > 0) {
            return;
        }
        const GameTask condition(&row);
        if (condition.NeedCount() > 1) {
            _mistakes.Add(row.Source, fmt::format("{} counts {:g} events, and its count starts again at every launch: "
                                                  "ask for one, or for a lasting total such as ReachBuriedCorpses",
                                                  EnumName(row.TaskType), condition.NeedCount()));
        }
    }

    void CheckReShows() {
        const std::vector<TaskConfig>& rows = _balance.TimeOfferSpawn;
        for (const TimeOfferConfig& offer : _balance.TimeOfferConfig) {
            const auto isReShow = [&offer](const TaskConfig& row) {
                return row.ID == offer.TimeOfferId && row.Class == TaskClass::TimerOfferReShow;
            };
            const auto reShow = std::ranges::find_if(rows, isReShow);
            if (offer.ReShowTime > 0 && reShow == rows.end()) {
                _mistakes.Add(offer.Source,
                              "only a TimerOfferReShow row of TimeOfferSpawn.csv reads ReShowTime, and "
                              "this offer has none: it would never show again");
            }
            // The conditions' records are matched to them in order, and the start absorbs the first showing again.
            const auto start = std::ranges::find_if(rows, [&offer](const TaskConfig& row) {
                return row.ID == offer.TimeOfferId && row.Class == TaskClass::TimerOffer;
            });
            if (reShow != rows.end() && start != rows.end() && reShow < start) {
                _mistakes.Add(reShow->Source, "a TimerOfferReShow row comes after the TimerOffer row of its offer");
            }
            // Its window opens in the town alone, and its hour would be spent at home.
            if (offer.IsEvent && start != rows.end() && !IsTownOnly(*start)) {
                _mistakes.Add(start->Source,
                              "an offer of the event's town starts on what the main locations can "
                              "meet too: ask for the town's burials, ReachBuriedCorpses with Var1 2");
            }
        }
    }

    static bool IsTownOnly(const TaskConfig& row) {
        // Its Var1 names the kind of location whose burials it counts.
        return row.TaskType == ReachBuriedCorpses &&
               GameTask(&row).GetParam1() == static_cast<int>(LevelType::LongTimeEvent);
    }

    const BalanceConfig& _balance;
    Mistakes& _mistakes;
};

} // namespace

void CheckConditions(Mistakes& mistakes) {
    const auto& balances = Resolve<GameBalanceConfigs>();
    ConditionCheck(balances.DefaultBalance(), mistakes).Run();
    for (const GameBalanceConfigs::TableInfo& variant : balances.Variants()) {
        ConditionCheck(variant.BalanceAsset, mistakes).Run();
    }
}

} // namespace qa

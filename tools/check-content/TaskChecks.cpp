/*
 * Checks the task rows of the balance: the numbered chain of each region, and the tasks of the
 * event location. Each row runs through Mistakes::Try with rules that throw, so the first broken
 * rule ends that row's check and the next row starts afresh. A row's plain values are tested
 * before a GameTask is built on it, and the task then tells which room, item, text and sprite to
 * look for. The last task of each chain is judged at the end, when the chains are complete.
 */
#include "check-content/TaskChecks.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "engine/ui/graphics/Sprites.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/Localization.h"
#include "game/meta/tasks/GameTask.h"
#include "game/world/rooms/RoomView.h"

namespace qa {

namespace {

/// Counters that start at 0 whatever the player has done, and that can be met again and again.
constexpr std::array EndlessTypes{GameEvents::BuryCorpses, GameEvents::CorpseBuried,  GameEvents::EmbalmCorpses,
                                  GameEvents::GotTokens,   GameEvents::CurrencySpend, GameEvents::BoxOpened};

// Throws instead of returning, so the lines after a call can rely on its condition. It must run
// inside Mistakes::Try.
void Require(bool holds, std::string_view message) {
    if (!holds) {
        throw BadValue(std::string(message));
    }
}

void CheckLooks(const GameTask& task) {
    const std::string key = ToUpper(EnumName(task.Type()));
    Require(Resolve<Localization>().Has(key), fmt::format("the task's text {} is missing", key));
    // Tasks about a room or an item are excused from having a sprite under this key, but not from
    // having the text.
    Require(task.IsRoomTask() || task.IsRoomItemTask() || Resolve<Sprites>().Find("RoomIcons/" + key),
            fmt::format("the task's sprite RoomIcons/{} is missing", key));
}

void CheckTarget(const GameTask& task, const BalanceConfig& balance) {
    if (task.IsRoomItemTask()) {
        const RoomItemConfig* item = balance.FindItem(task.GetRoomId(), task.GetItemId(), task.Region());
        Require(item != nullptr, "Var1 and Var2 name no item");
        // Reads `item`, so it must come after the null test. With a Cap of 10, a ReachItemLevel
        // task for level 11 could not be finished.
        Require(task.Type() != GameEvents::ReachItemLevel || task.GetParam3() <= item->Cap,
                "the level is above the item's Cap");
    } else if (task.IsRoomTask()) {
        Require(balance.FindRoom(task.GetRoomId(), task.Region()) != nullptr, "Var1 names no room");
        // Buying is possible for a room without upgrades, so only the other room tasks ask for an
        // upgradable one.
        Require(task.Type() == GameEvents::BuyRoom || RoomView::IsUpgradable(task.GetRoomId()),
                "that room cannot be upgraded");
    }
}

void CheckRow(const TaskConfig& row, int position, const BalanceConfig& balance) {
    Require(row.ID == position, fmt::format("a location's tasks are numbered from 1: this is {}", position));
    Require(row.Class == TaskClass::Task, "a task of the chain has the class Task");
    Require(!row.Rewards.empty(), "a task needs a reward");
    // An empty variable is allowed, but one with text must parse. This comes before the GameTask
    // is built from the row.
    for (const std::string& variable : {row.Var1, row.Var2, row.Var3}) {
        Require(variable.empty() || ParseInt(variable), fmt::format("'{}' is not a whole number", variable));
    }
    const GameTask task(&row);
    CheckTarget(task, balance);
    CheckLooks(task);
}

/// The tasks of the event location are all offered at once, in any order.
void CheckEventTask(const TaskConfig& row, const BalanceConfig& balance) {
    // The row itself is in the table, so a count of 1 means that no other row shares its ID. The
    // IDs need not be consecutive.
    Require(std::ranges::count(balance.EventLocationTasks, row.ID, &TaskConfig::ID) == 1,
            "the ID of an event task is its own");
    Require(!row.Rewards.empty(), "a task needs a reward");
    for (const std::string& variable : {row.Var1, row.Var2, row.Var3}) {
        Require(variable.empty() || ParseInt(variable), fmt::format("'{}' is not a whole number", variable));
    }
    const GameTask task(&row);
    CheckTarget(task, balance);
    CheckLooks(task);
}

} // namespace

void CheckTasks(Mistakes& mistakes) {
    const BalanceConfig& balance = Resolve<GameBalanceConfigs>().DefaultBalance();
    std::map<int, std::vector<const TaskConfig*>> chains;
    for (const TaskConfig& row : balance.Tasks) {
        std::vector<const TaskConfig*>& chain = chains[row.Region];
        // The row joins its chain before it is checked, so the chain's size is its position from
        // 1, and a faulty row still takes up its number. With rows 1, 2, 4 in a region, the third
        // is reported because 3 was expected.
        chain.push_back(&row);
        mistakes.Try(row.Source, [&] { CheckRow(row, static_cast<int>(chain.size()), balance); });
    }
    for (const TaskConfig& row : balance.EventLocationTasks) {
        mistakes.Try(row.Source, [&] { CheckEventTask(row, balance); });
    }
    for (const auto& [region, chain] : chains) {
        const TaskConfig& last = *chain.back();
        // A Var3 that is empty or no number counts as 0 and is reported. The chain has at least
        // one row, as it is created when its first row is added.
        if (std::ranges::count(EndlessTypes, last.TaskType) == 0 || ParseInt(last.Var3).value_or(0) <= 0) {
            mistakes.Add(last.Source, "the last task repeats, so it must be a plain counter with a goal above 0");
        }
    }
}

} // namespace qa

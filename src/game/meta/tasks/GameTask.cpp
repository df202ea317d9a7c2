/*
 * Turns game events into a count that runs towards a goal, and tells its listeners when the task
 * starts, completes and is finished. The constructor parses the row's three variables and SetGoal
 * derives the goal from them; after that, Process filters an event through Concerns, works out an
 * amount by type and passes it to Increment, or a running total to ReachTotal. Both keep the count
 * within the goal and end in Complete when it is reached. Progress is taken only in the state
 * InProgress, so a task without a row ignores it.
 */
#include "game/meta/tasks/GameTask.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/object/Log.h"
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/data/ContentIds.h"
#include "game/data/text/PrettyPrint.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

constexpr float LeastSpendGoal = 25000;
constexpr std::string_view DefaultAccent = "#51C445";

/// A filter of 0 or less lets everything through, and so does an argument that is no integer.
bool Passes(int filter, const Arguments& parameters, int index) {
    // A missing argument fails even when the filter is 0. With a filter of 3, an argument of 3
    // passes and one of 4 does not.
    return parameters.At(index) != nullptr && (filter <= 0 || parameters.Get<int>(index).value_or(filter) == filter);
}

std::string NameOf(const RoomItemConfig& item) {
    const std::string name = PrettyPrint::ToLocalized(item.Name + "_ITEM");
    return item.ViewId > 0 ? fmt::format("{}#{}", name, item.ViewId) : name;
}

} // namespace

GameTask::GameTask(const TaskConfig* config) {
    if (config == nullptr) {
        Log::Info("Can't create task");
        return;
    }
    // The row is copied, so the task does not depend on the balance table staying in place.
    _config = *config;
    // Text that is no number becomes 0, which the filters in Concerns read as no restriction.
    _param = ParseInt(config->Var1).value_or(0);
    _param1 = ParseInt(config->Var2).value_or(0);
    _param2 = ParseInt(config->Var3).value_or(0);
    _state = TaskState::InProgress;
    SetGoal();
}

void GameTask::SetGoal() {
    _needCount = static_cast<float>(_param2);
    switch (Type()) {
        case GameEvents::Launch:
        case GameEvents::WatchAdVideo:
        case GameEvents::BuyRoomItem:
        case GameEvents::UpgradeRoomItem:
        case GameEvents::UpgradeRoom:
        case GameEvents::BuyRoom:
        case GameEvents::NeedHard:
        case GameEvents::NeedSoft:
            _needCount = 1;
            break;
        case GameEvents::CurrencySpend:
            // A floor for low incomes: a computed 10000 becomes a goal of 25000, while 40000 stays
            // as it is.
            _needCount = std::max(_calculation->GetIncomeByTime(_param2), LeastSpendGoal);
            break;
        case GameEvents::ReachItemLevel:
        case GameEvents::TrainMortician:
        case GameEvents::TrainGardener:
            // A level goal starts from the level the item has now, so the rooms have to be in
            // place when the task is built. Without the item the goal is 0, which the next
            // Increment of whatever amount completes.
            if (const RoomItemView* item = FindItem()) {
                _currentCount = static_cast<float>(item->Level());
            } else {
                _needCount = 0;
            }
            break;
        default:
            break;
    }
}

bool GameTask::IsRoomItemTask() const {
    return Type() == GameEvents::BuyRoomItem || Type() == GameEvents::UpgradeRoomItem ||
           Type() == GameEvents::ReachItemLevel;
}

bool GameTask::IsRoomTask() const {
    return Type() == GameEvents::UpgradeRoom || Type() == GameEvents::BuyRoom;
}

RoomItemView* GameTask::FindItem() const {
    switch (Type()) {
        case GameEvents::TrainMortician:
            return _rooms->GetRoomItem(RoomType::Cemetery, CemeteryItems::Diggers);
        case GameEvents::TrainGardener:
            return _rooms->GetRoomItem(RoomType::Cemetery, CemeteryItems::Gardeners);
        default:
            return IsRoomItemTask() ? _rooms->GetRoomItem(GetRoomId(), GetItemId()) : nullptr;
    }
}

void GameTask::Process(const Arguments& parameters) {
    if (!Concerns(parameters)) {
        return;
    }
    switch (Type()) {
        case GameEvents::LevelFirstVisit:
        case GameEvents::RoomQueueFill:
        case GameEvents::FinishDefaultTask:
            // The goal of these types is the same variable, so a single matching event completes
            // the task unless its goal was overridden.
            Increment(static_cast<float>(_param2));
            break;
        case GameEvents::CurrencySpend:
        case GameEvents::GotTokens:
            if (const std::optional<float> amount = parameters.Get<float>(0)) {
                Increment(*amount);
            }
            break;
        case GameEvents::ReachItemLevel:
            ReachLevel(parameters.Get<float>(2));
            break;
        case GameEvents::TrainMortician:
        case GameEvents::TrainGardener:
            ReachLevel(parameters.Get<float>(0));
            break;
        case GameEvents::BuryCorpses:
            Increment(static_cast<float>(parameters.Get<int>(0).value_or(1)));
            break;
        case GameEvents::ReachBuriedCorpses:
            ReachTotal(parameters.Get<int>(0));
            break;
        default:
            Increment(1);
            break;
    }
}

bool GameTask::Concerns(const Arguments& parameters) const {
    switch (Type()) {
        case GameEvents::LevelFirstVisit:
            // With no filter set, the event counts even without arguments, which Passes alone
            // would refuse.
            return _param2 <= 0 || Passes(_param2, parameters, 0);
        case GameEvents::BuyRoomItem:
        case GameEvents::UpgradeRoomItem:
        case GameEvents::ReachItemLevel:
            return Passes(_param, parameters, 0) && Passes(_param1, parameters, 1);
        case GameEvents::UpgradeRoom:
        case GameEvents::BuyRoom:
        case GameEvents::UnlockUpgradingRoom:
        case GameEvents::FinishDefaultTask:
            return Passes(_param, parameters, 0);
        case GameEvents::ReachBuriedCorpses:
            return _param <= 0 || Passes(_param, parameters, 1);
        case GameEvents::RoomQueueFill:
            // The room has to match and its queue has to be at least as long as asked: for 5, a
            // queue of 4 is refused and one of 5 or 6 passes.
            return Passes(_param, parameters, 0) && parameters.At(1) != nullptr &&
                   parameters.Get<int>(1).value_or(_param2) >= _param2;
        default:
            return true;
    }
}

void GameTask::ReachLevel(std::optional<float> level) {
    if (level) {
        // A level is absolute while Increment takes a difference: at a count of 3, reaching level
        // 5 adds 2. A level below the count gives a negative difference, which does not lower it.
        Increment(*level - _currentCount);
    }
}

// The total replaces the count instead of adding to it. For a goal of 100, totals of 40 and then
// 120 give a count of 40 and then 100, which completes the task.
void GameTask::ReachTotal(std::optional<int> total) {
    if (!total || _state != TaskState::InProgress) {
        return;
    }
    if (_currentCount == 0) {
        OnStarted(*this);
    }
    SetCount(static_cast<float>(*total));
    if (_currentCount >= _needCount) {
        Complete();
    }
}

void GameTask::SetCount(float count) {
    _currentCount = std::min(std::max(count, 0.0F), _needCount);
}

void GameTask::Increment(float count) {
    if (_state != TaskState::InProgress) {
        return;
    }
    if (_currentCount == 0) {
        OnStarted(*this);
    }
    // The goal is set rather than summed to, so that rounding cannot leave a large count just short of it.
    const float missing = _needCount - _currentCount;
    // At 8 of 10, adding 5 leaves 2 missing, so 2 are added and the count is set to 10. A negative
    // amount adds nothing, unless the count already stands above its goal: then the missing part
    // is itself negative and the count is brought down to the goal.
    const float added = std::min(std::max(count, 0.0F), missing);
    _currentCount = added == missing ? _needCount : _currentCount + added;
    OnIncrement(added);
    if (_currentCount >= _needCount) {
        Complete();
    }
}

void GameTask::Complete() {
    // The state changes before the event is raised, so listeners already see the task as
    // completed.
    _state = TaskState::Completed;
    OnCompleted(*this);
    // This class of task goes back to work after its listeners have run. Its count stays at the
    // goal, so the next Increment completes it again.
    if (_config.Class == TaskClass::TimerOfferReShow) {
        _state = TaskState::InProgress;
    }
}

void GameTask::Finish() {
    _state = TaskState::Finished;
    OnFinished(*this);
}

void GameTask::Reset() {
    const bool isMet = Type() == GameEvents::Launch;
    _state = isMet ? TaskState::Completed : TaskState::InProgress;
    _currentCount = isMet ? 1 : 0;
}

void GameTask::LoadFromData(const TaskData& data) {
    // A saved goal has to be in place before the count is set, because SetCount clamps to it.
    if (data.OverrideNeedCount > 0) {
        _needCount = data.OverrideNeedCount;
    }
    // A finished record is filled up to the goal whatever count it holds, so that it passes the
    // test below and becomes Finished. For a goal of 10, an unfinished record of 12 is cut to 10
    // and becomes Completed, while one of 7 stays in progress.
    SetCount(data.Finished ? _needCount : data.CurrentCount);
    if (_currentCount >= _needCount) {
        _state = data.Finished ? TaskState::Finished : TaskState::Completed;
    }
}

std::string GameTask::GetTaskText(std::string_view accentColor) const {
    std::string text = PrettyPrint::ToLocalized(ToUpper(EnumName(Type())));
    if (IsRoomTask()) {
        const RoomView* room = _rooms->GetRoom(GetRoomId());
        return room != nullptr ? ReplaceAll(text, "%1", PrettyPrint::ToLocalized(ToUpper(EnumName(room->Type())))) : "";
    }
    if (const RoomItemView* item = IsRoomItemTask() ? FindItem() : nullptr) {
        // An accent without a # is not taken for a color: "red" gives way to the default, while
        // "#FF0000" is used as it is.
        const std::string_view color = accentColor.find('#') != std::string_view::npos ? accentColor : DefaultAccent;
        const RoomView* room = item->Room();
        text = ReplaceAll(text, "%1", fmt::format("<color={}>{}</color>", color, NameOf(item->Config())));
        text = ReplaceAll(text, "%2", room != nullptr ? PrettyPrint::ToLocalized(room->Config().KeyLocalize) : "");
        text = ReplaceAll(text, "%3", std::to_string(_param2));
    }
    return text;
}

std::string GameTask::GetProgressText() const {
    return PrettyPrint::ToFormattedString(_currentCount) + "/" + PrettyPrint::ToFormattedString(_needCount);
}

std::string GameTask::ToString() const {
    return fmt::format("id:{},reg:{},type:{},state:{}", ID(), Region(), EnumName(Type()), EnumName(_state));
}

} // namespace qa

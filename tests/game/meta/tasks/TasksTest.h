/*
 * Gives tests a base that puts a task chain into the balance before the game is launched, sends
 * task events as the game does, and reads the current task back through the injected TaskSystem.
 */
#pragma once

#include "game/core/CoreTest.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

/// The real game with a chain of the test's own.
class TasksTest : public CoreTest {
protected:
    static constexpr int Embalming = static_cast<int>(RoomType::Embalming);
    static constexpr int Garage = static_cast<int>(RoomType::Garage);

    // The numbers are stored as text, as the config holds them, and OnParsed then derives the rest
    // from those texts; it has to come after every field is set.
    static TaskConfig Row(GameEvents type, int var1, int var2, int var3, std::string reward = "Hard-7") {
        TaskConfig row;
        row.Region = FirstLocation.Id;
        row.TaskType = type;
        row.Var1 = std::to_string(var1);
        row.Var2 = std::to_string(var2);
        row.Var3 = std::to_string(var3);
        row.RewardText = std::move(reward);
        row.OnParsed();
        return row;
    }

    /// Numbers the rows and launches the game.
    void BeginWith(std::vector<TaskConfig> rows) {
        // Ids run from 1 in the order of the rows, whatever the caller put there.
        for (int id = 0; TaskConfig & row : rows) {
            row.ID = ++id;
        }
        // The rows are captured by value because the function outlives this call and may be run by
        // a later launch.
        _editBalance = [rows](BalanceConfig& balance) { balance.Tasks = rows; };
        Begin();
    }

    static void Send(GameEvents type, const Arguments& parameters = {}) {
        Resolve<AppEventProvider>().TriggerEvent(AppEventType::Tasks, type, parameters);
    }

    /// The first embalming table, which the location starts with.
    static RoomItemView& Table() { return *Resolve<RoomsFactory>().GetRoomItem(RoomType::Embalming, 1); }
    GameTask& Current() const { return *_chain->GetCurrentTask(); }

    Inject<TaskSystem> _chain;
};

} // namespace qa

/*
 * Pays for a task from its balance row. CollectTaskReward turns away a task that is not completed,
 * then finishes it and passes its row to ClaimTaskReward.
 */
#include "game/meta/tasks/TaskReward.h"

#include "game/core/state/GameSystem.h"
#include "game/data/balance/TaskRows.h"
#include "game/meta/tasks/GameTask.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/feedback/UIFactory.h"

namespace qa {

void ClaimTaskReward(const TaskConfig& row, GetCurrencyPlace place) {
    if (row.Rewards.empty()) {
        return;
    }
    auto& game = Resolve<GameSystem>();
    const Reward& reward = row.Rewards.front();
    const bool isBox = reward.Type == GameParamType::Box;
    // A list of Box, A, B is handed over whole, the box entry included. A box that stands alone is
    // paid by type, amount and id like any other reward.
    if (isBox && row.Rewards.size() > 1) {
        game.ClaimReward(row.Rewards, place);
    } else {
        game.ClaimReward(reward.Type, reward.Amount, place, reward.Id);
    }
    if (!isBox) {
        Resolve<UIFactory>().SpawnResourceBubble(reward.Type, reward.Amount);
    }
}

bool CollectTaskReward(GameTask& task, GetCurrencyPlace place) {
    if (!task.IsCompleted()) {
        return false;
    }
    const SaveBatch batch(Resolve<SaveSystem>());
    task.Finish();
    ClaimTaskReward(task.Config(), place);
    return true;
}

} // namespace qa

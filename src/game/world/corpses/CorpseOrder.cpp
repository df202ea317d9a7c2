/*
 * Holds one order's record and moves its state from accepted through in progress to completed,
 * with the timer attached only while work runs. The record is also what gets saved.
 */
#include "game/world/corpses/CorpseOrder.h"

#include <algorithm>

#include "game/core/state/GameSystem.h"
#include "game/data/GameResources.h"
#include "game/data/text/PrettyPrint.h"

namespace qa {

Sprite CorpseOrder::Avatar() const {
    return _resources->GetCharacterIconSprite(AvatarId());
}

CorpseOrderData CorpseOrder::GetData() const {
    // A copy, so the live order stays in progress. The timer is not in the record, so work has to
    // begin again after a load.
    CorpseOrderData data = _data;
    if (data.State == CorpseOrderState::InProgress) {
        data.State = CorpseOrderState::Preparing;
    }
    return data;
}

void CorpseOrder::SetProgress(GameProgress& progress) {
    if (_data.State == CorpseOrderState::Completed) {
        return;
    }
    // Timer and state are set before the event, so listeners can read both.
    _progress = &progress;
    _data.State = CorpseOrderState::InProgress;
    OnProgressAdded();
}

void CorpseOrder::Complete() {
    _progress = nullptr;
    _data.State = CorpseOrderState::Completed;
}

void CorpseOrder::SetX2Reward() {
    for (Reward& reward : _data.Rewards) {
        // Changes the record itself: each call doubles again, 50 to 100 to 200, and the save keeps
        // it.
        reward.Amount *= 2;
    }
}

std::string CorpseOrder::GetRewardText(int id) const {
    if (id < 0 || id >= std::ssize(Rewards()) || Rewards()[id].Amount == 0) {
        return {};
    }
    const Reward& reward = Rewards()[id];
    return _gameSystem->GetIconText(reward.Type, reward.Id) + (reward.Type == GameParamType::Soft
                                                                   ? PrettyPrint::ToFormattedString(reward.Amount)
                                                                   : PrintNumber(reward.Amount));
}

bool CorpseOrder::Pays(GameParamType type) const {
    return std::ranges::find(Rewards(), type, &Reward::Type) != Rewards().end();
}

} // namespace qa

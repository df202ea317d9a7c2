#pragma once

#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "engine/ui/graphics/Sprite.h"
#include "game/core/timers/GameProgress.h"
#include "game/save/LevelRecords.h"

namespace qa {

class GameResources;
class GameSystem;

/// A client's order for a cremation or a freezing.
class CorpseOrder : public Object {
public:
    explicit CorpseOrder(CorpseOrderData data) : _data(std::move(data)) {}

    qa::RoomType RoomType() const { return _data.RoomType; }
    CorpseOrderState State() const { return _data.State; }
    const std::vector<Reward>& Rewards() const { return _data.Rewards; }
    /// The token of what the client says.
    const std::string& Text() const { return _data.Text; }
    int AvatarId() const { return _data.Sprite; }
    Sprite Avatar() const;
    /// Null unless it is being worked.
    GameProgress* Progress() const { return _progress; }
    /// Work in progress is saved as not begun.
    CorpseOrderData GetData() const;

    void Accept() { _data.State = CorpseOrderState::Preparing; }
    /// Work on it starts. A completed order stays completed.
    void SetProgress(GameProgress& progress);
    void Complete();
    /// Its rewards have been taken: it is no longer completed.
    void MarkPaid() { _data.State = CorpseOrderState::None; }

    void SetX2Reward();
    /// That reward's icon and amount; empty when there is no such reward.
    std::string GetRewardText(int id) const;
    bool Pays(GameParamType type) const;
    bool IsTokensRewardOrder() const { return Pays(GameParamType::Tokens); }
    bool IsSoftRewardOrder() const { return Pays(GameParamType::Soft); }
    bool IsBoxRewardOrder() const { return Pays(GameParamType::Box); }

    Event<> OnProgressAdded;

private:
    Inject<GameResources> _resources;
    Inject<GameSystem> _gameSystem;
    CorpseOrderData _data;
    Handle<GameProgress> _progress;
};

} // namespace qa

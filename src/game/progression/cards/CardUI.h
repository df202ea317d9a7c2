#pragma once

#include "engine/object/Inject.h"
#include "engine/object/Object.h"
#include "game/data/balance/ProgressionRows.h"

namespace qa {

class BoostSystem;
class GameBalanceConfigs;
struct RoomConfig;

/// The manager of one room.
// PENDING: upgrading and assigning it, and its tile as a `BaseUIView`.
class CardUI : public Object {
public:
    void Init(const CardConfig& config) { _config = &config; }
    void SetCardParams(int amount, int level, bool assigned);
    /// Duplicates won. The first make the card the player's. Saving is the business of whoever grants them.
    void IncreaseAmount(int amount);

    const CardConfig& Config() const { return *_config; }
    /// Duplicates held towards the next level.
    int Amount() const { return _amount; }
    /// 0 until the player owns it.
    int Level() const { return _level; }
    bool IsExists() const { return _level > 0; }
    bool Assigned() const { return _assigned; }

    /// The strength of its room's boost, `nextLevel` levels from now.
    float GetCardBonusValue(int nextLevel) const;
    /// Duplicates needed for the next level.
    int GetAmountUpgrade() const;
    /// The tokens that an upgrade costs; `level` 0 stands for the card's own.
    float GetPriceUpgrade(int level = 0) const;
    /// Enough duplicates and tokens for the next level.
    bool CouldBeUpgraded() const;
    /// Whether it lets a room at `roomLevel` go up one.
    bool IsCardReachedUpgradeLvl(int roomLevel, const RoomConfig& roomConfig) const;

private:
    Inject<BoostSystem> _boosts;
    Inject<GameBalanceConfigs> _balance;

    const CardConfig* _config = nullptr;
    int _amount = 0;
    int _level = 0;
    bool _assigned = false;
};

} // namespace qa

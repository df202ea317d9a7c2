#pragma once

#include "engine/object/Inject.h"
#include "engine/object/Object.h"
#include "game/data/balance/ProgressionRows.h"

namespace qa {

class BoostSystem;
struct RoomConfig;

/// The manager of one room.
// PENDING: collecting, upgrading and assigning it, and its tile as a `BaseUIView`.
class CardUI : public Object {
public:
    void Init(const CardConfig& config) { _config = &config; }
    void SetCardParams(int amount, int level, bool assigned);
    /// Duplicates won.
    void IncreaseAmount(int amount) { _amount += amount; }

    const CardConfig& Config() const { return *_config; }
    /// Duplicates held towards the next level.
    int Amount() const { return _amount; }
    /// 0 until the player owns it.
    int Level() const { return _level; }
    bool IsExists() const { return _level > 0; }
    bool Assigned() const { return _assigned; }

    /// The strength of its room's boost, `nextLevel` levels from now.
    float GetCardBonusValue(int nextLevel) const;
    /// Whether it lets a room at `roomLevel` go up one.
    bool IsCardReachedUpgradeLvl(int roomLevel, const RoomConfig& roomConfig) const;

private:
    Inject<BoostSystem> _boosts;

    const CardConfig* _config = nullptr;
    int _amount = 0;
    int _level = 0;
    bool _assigned = false;
};

} // namespace qa

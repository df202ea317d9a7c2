#pragma once

#include <string>

#include "game/data/balance/BalanceRow.h"
#include "game/data/types/GameParamType.h"
#include "game/data/types/RoomType.h"

namespace qa {

/// A room in the location `Region`, or in every location for 0.
struct RoomConfig : BalanceRow {
    static constexpr int MaxLevel = 3;

    int Region = 0;
    std::string KeyLocalize;
    qa::RoomType RoomType = qa::RoomType::None;
    int StartLevel = 0;
    int OtherStartLevel = 0; ///< In every location but the first.
    float CycleDelay = 0;
    float CycleDelay2 = 0;
    float CycleDelay3 = 0;
    int CorpsePrice = 0; ///< Burials needed before it can be bought.
    float PriceLevel1 = 0;
    float PriceLevel2 = 0;
    float PriceLevel3 = 0;
    float TimerLevel1 = 0;
    float TimerLevel2 = 0;
    float TimerLevel3 = 0;
    bool IncludeStatistic = false;
    int NeedManagerLvl2 = 0;
    int NeedManagerLvl3 = 0;

    void Describe(Fields& columns);
};

/// An item of a room in the location `Region`, or in every location for 0.
struct RoomItemConfig : BalanceRow {
    static constexpr int IdsPerRoom = 1000;

    int Region = 0;
    qa::RoomType RoomType = qa::RoomType::None;
    int ItemId = 0;
    int SortId = 0;
    int ViewId = 0;
    bool BoughtForHard = false;
    int RequiredLevel = 0; ///< Of the room.
    int StartLevel = 0;
    int OtherStartLevel = 0;
    int Cap = 0; ///< The highest level.
    std::string Name;
    int Capacity = 0;
    float Price = 0;
    float PriceUpgrade = 0;
    int Income = 0;
    float CycleDelay = 0;
    int Seats = 0;
    float BuildingTimer = 0;

    int FullId() const { return ItemId + static_cast<int>(RoomType) * IdsPerRoom; }
    void Describe(Fields& columns);
};

/// What each of a room's three stars pays.
struct RoomRewardConfig : BalanceRow {
    qa::RoomType RoomType = qa::RoomType::None;
    GameParamType ParamType = GameParamType::None;
    int Level1 = 0;
    int Level2 = 0;
    int Level3 = 0;

    void Describe(Fields& columns);
};

/// The highest level of an item while the room's manager card is at `CharacterLevel`.
struct RoomItemCapConfig : BalanceRow {
    qa::RoomType RoomType = qa::RoomType::None;
    int Id = 0;
    int CharacterLevel = 0;
    int LevelCap = 0;

    void Describe(Fields& columns);
};

/// A coefficient of `MathSystem`'s formulas.
struct ProgressionConfig : BalanceRow {
    GameParamType ParamType = GameParamType::None;
    float Value = 0;
    int BaseValue = 0;

    void Describe(Fields& columns);
};

struct UnguidedRooms : BalanceRow {
    int Id = 0;
    qa::RoomType RoomType = qa::RoomType::None;

    void Describe(Fields& columns);
};

} // namespace qa

#pragma once

#include <string>
#include <vector>

#include "game/data/balance/BalanceRow.h"
#include "game/data/types/AdPlacement.h"
#include "game/data/types/GameParamType.h"
#include "game/data/types/RoomType.h"

namespace qa {

QA_ENUM(CardType, CardType1, CardType2, CardType3, CardType4);
QA_ENUM(CardQuality, Common, Epic, Legendary);
QA_ENUM(CollectionItemQuality, Common, Epic, Legendary);
QA_ENUM(CollectionPlace, BuyCorpsePoint, FinishTask);

/// A character card, who manages the room `RoomType`.
struct CardConfig : BalanceRow {
    int Id = 0;
    qa::CardType CardType = qa::CardType::CardType1;
    CardQuality Quality = CardQuality::Common;
    qa::RoomType RoomType = qa::RoomType::None;
    int RareBoxWeight = 0;
    int EpicBoxWeight = 0;
    int LegendaryBoxWeight = 0;
    std::string Name;

    void Describe(Fields& columns);
};

/// The cards that a location shows and those that its boxes can hold.
struct CardsLocation : BalanceRow {
    int Region = 0;
    std::string IdsShowText;
    std::string IdsDropText;
    std::vector<int> IdsShow;
    std::vector<int> IdsDrop;

    void Describe(Fields& columns);
    void OnParsed();
};

/// A multiplier `K` on `ParamType`, run by an ad placement, a room's manager or its id.
struct BoostConfig : BalanceRow {
    int Id = 0;
    AdPlacement Placement{};
    qa::RoomType RoomType = qa::RoomType::None;
    int Sort = 0;
    GameParamType ParamType = GameParamType::None;
    float K = 0;
    float Duration = 0;
    float NextDurationDelta = 0;
    int MaxCount = 0;
    bool IncludePrevDuration = false;
    bool Global = false;
    bool Migrates = false; ///< Reset when the player leaves a location.
    std::string BoostIcon;

    void Describe(Fields& columns);
};

/// A research item.
struct ImprovementsConfig : BalanceRow {
    int Id = 0;
    int PrevId = 0; ///< Must be bought first.
    float Price = 0;
    float Time = 0;
    int BoostId = 0;
    int Level = 0;
    std::string Token;
    std::string TokenDesc;
    std::string Icon;
    std::string Group;

    void Describe(Fields& columns);
};

struct CollectionItemConfig : BalanceRow {
    int Region = 0;
    int Id = 0;
    std::string Token;
    int BoostId = 0;      ///< For good.
    int ExtraBoostId = 0; ///< For rent.
    CollectionItemQuality Quality = CollectionItemQuality::Common;
    CollectionPlace Place = CollectionPlace::BuyCorpsePoint;
    int PlaceId = 0;
    int SkinId = 0;

    void Describe(Fields& columns);
};

/// A location on the map, open once more than `Corpse` have been buried.
struct MapConfig : BalanceRow {
    int Id = 0;
    int Corpse = 0;
    bool IsComingSoon = false;
    bool IsEvent = false;

    void Describe(Fields& columns);
};

/// A place in town that calls for the hearse.
struct MapEventPointConfig : BalanceRow {
    int Region = 0;
    int Id = 0;
    std::string Name;
    float Price = 0;
    int BuildingTime = 0;
    int CycleDelay = 0;
    int StartLevel = 0;
    int Cap = 0;

    void Describe(Fields& columns);
};

/// The burials credited for time away: `K` a minute, up to `MaxCorpses`.
struct OfflineCorpses : BalanceRow {
    int LocationId = 0;
    float K = 0;
    int MaxCorpses = 0;

    void Describe(Fields& columns);
};

} // namespace qa

#pragma once

#include "engine/object/Enum.h"

namespace qa {

/// Where currency came from.
QA_ENUM(GetCurrencyPlace, None, Income, Graveyard, Store, BoxStore, TimeSkipStore, Offline, AdOffer, Cheats, Gardener,
        Quest, VideoBoostWindow, ClickableEvent, DailyRewards, StarterPack, CharacterCash, DailyQuest, UpgradeRoom,
        CompleteCorpseOrder, Visitor, EventLocation, WheelOfFortune, PiggyBank, TimeOffers, Tutorial,
        NotEnoughCurrencyWindow, GrowthFund);

/// Where currency was spent.
QA_ENUM(SpendCurrencyPlace, None, HardReturnToGameWindow, RoomInfoWindow, BuyRoomWindow, BuyBox, BuySkipTime,
        BuyCemetery, CemeteryWindow, UpgradeCharacter, MapPointWindow, UpgradeRoom, BuyCardResourceWindow, DailyQuest,
        Improvements, AdOffer, StoreHard, StoreBox, TaskWindow, ReturnToGameWindow, VideoBoostWindow, LocationsWindow,
        Cheats, CollectionWindow, SkipOrderTime, OrderWindow, WheelOfFortune, NotEnoughCurrencyWindow, BuyTokens,
        BuySkill, CollectionWindowItem, NotEnoughImprovementWindows, ReduceProgressRoomInfo, NotEnoughWorkersWindows,
        NewBuildingWindow, ReduceLocationBuilding, UpgradeItemLevel);

/// What currency was spent on.
QA_ENUM(SpendCurrencyItem, None, Room, RoomItem, Character, Cemetery, Box, SkipTime, HireGardener, HireMortician,
        TrainGardener, TrainMortician, Soft, BuyPointWindow, Hard, BuyImprovement, WheelOfFortune, Collection, Tokens,
        Skill, LocationsWindow, NotEnoughCurrencyWindow);

} // namespace qa

#pragma once

#include "engine/object/Enum.h"

namespace qa {

/// Why a rewarded ad is shown or, from `CollectRewardDonations` on, where an interstitial is asked for.
/// Saves store the numbers.
QA_ENUM(AdPlacement, None, VideoBoost, ItemsUpgradeDiscount, FirstHard, ReturnToWindow, FastCash, AllTimeCash,
        CharacterEventTokens, CharacterEventHard, ReaperEvent, GravesCleaner, RoomInfo, BuyNewRoomWindow,
        BuyImprovementsWindow, ReduceLocationBuilding, CemeteryWindow, OrderWindow, UpgradeRoomItem,
        CollectionExtraBoost, DailyQuests, WheelOfFortune, FreeBox, FreeHard, NotEnoughWorkersWindows,
        NotEnoughImprovementWindows, CollectRewardDonations = 28, CollectTrash, CloseWindowRoomUpgrade,
        CloseWindowCards);

} // namespace qa

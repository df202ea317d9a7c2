#pragma once

#include "engine/object/Enum.h"

namespace qa {

/// The key of every value, timer and reward. Saves store the numbers: add new members at the end.
QA_ENUM(GameParamType, None, Soft, Hard, Tokens, Researchers, Workers, Card, AdTickets, VideoBoostCounter,
        MainWindowOfferShowDuration, MainWindowOfferPlayDuration, OneTimeEventDuration, Level, Price,
        MorticianHirePrice, MorticianTrainPrice, CycleDelay, MorticianCycle, Income, Seats, Capacity, MoveSpeed,
        CardIncomeBonus, CardCycleDelayBonus, BuildingTimer, IncomeFriction, PriceFriction, OfflineTime, OfflineValue,
        MaxOfflineTime, DailyQuestsRewardReceived, DailyQuestsRewardCounter, CorpseOrderTimer,
        PriceMorticianHireFriction, PriceMorticianTrainFriction, BaseFriction, Corpses, MaxWorkers, MaxResearchers,
        PurchaseCount, DailyRewardCurrentDay, DailyRewardReceived, Box, DailyQuestCurrency, StarterPackTimer,
        BoxStoreTimer, CrystalsStoreTimer, WatchedAdCounter, DailyQuestsStarsReceived, ParkingClickableCash,
        CollectionCard, EventSkillTokens, CorpsesValue, BoxStoreTimerEvent, CrystalsStoreTimerEvent, Profit, Boost,
        NoAds, Scientist, FortuneTime, SoftTime, PiggyBank, GrowthFund, MarketerIsBought, StarterPackIsBought,
        GrowthFundOpen, HardX2First, ManagerIsBought, GrowthFundComplete, NotEnoughCurrency, Counter, Timer);

} // namespace qa

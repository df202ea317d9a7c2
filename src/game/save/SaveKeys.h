/*
 * Gives each saved record a `Keys` overload that hands its fields, one by one, to a visitor:
 * `JsonWriter` or `JsonReader`. A field that is itself a record, or a list of them, leads the
 * visitor back to the overload for that type. Only the reader heeds the limits, so a value beyond
 * them is written as it is and cut at the next load. The reader looks keys up by their exact text,
 * wherever they stand in the file, and a key that an older file lacks leaves the field's default.
 */
#pragma once

#include "game/save/GameData.h"
#include "game/save/LevelData.h"
#include "game/save/MainData.h"

// The format of the save files: each record's keys, in the order in which they are written. The same list serves
// reading and writing. Files in players' hands hold these keys, and enumerations as numbers, so neither may change.

namespace qa {

/// A saved number outside its limits is reported and loaded as the nearer one.
struct Limits {
    // Both ends are allowed values.
    double min;
    double max;
};

/// Counts and levels, with room to spare for arithmetic on them.
inline constexpr Limits CountLimits{0, 1e9};
/// The same, where the game itself may go below zero.
inline constexpr Limits SignedLimits{-1e9, 1e9};
/// Soft currency and other amounts: all that a float holds.
inline constexpr Limits AmountLimits{0, 3.4028235e38};
/// Seconds; some 300 years.
inline constexpr Limits SecondsLimits{0, 1e10};
/// Things that are made one by one when the save is loaded.
inline constexpr Limits RepeatLimits{0, 1000};
/// People who each get a figure in the level.
inline constexpr Limits StaffLimits{0, 50};

// One record type holds every kind of parameter, so the limits hang on the kind: 80 researchers
// load as 50, while 80 of a kind that falls to `default` stay 80.
constexpr Limits LimitsOf(GameParamType value) {
    switch (value) {
        case GameParamType::Soft:
            return AmountLimits;
        case GameParamType::Researchers:
        case GameParamType::MaxResearchers:
            return StaffLimits;
        default:
            return CountLimits;
    }
}

// The main file.

void Keys(auto& key, GameSettingsData& data) {
    // Must be `true` or `false` in the file. A 0 or 1 makes reading throw, and `SaveSystem` then
    // sets the whole file aside.
    key("IsMuteMusic", data.IsMuteMusic);
    key("IsMuteSound", data.IsMuteSound);
    key("IsDisablePushNotifications", data.IsDisablePushNotifications);
}

void Keys(auto& key, GameParamsData& data) {
    key("Type", data.Type);
    // `Type` has to be listed first, because the value just read picks these limits. The other way
    // round, they would be those of the default type.
    key("Value", data.Value, LimitsOf(data.Type));
}

void Keys(auto& key, LevelInfoData& data) {
    // The id becomes part of the level's file name, as in `level_main_1`. A saved 0 loads as 1.
    key("Id", data.Id, Limits{1, 1e6});
    // An entry with an unknown type is dropped whole from `_currentLevels` or `_visitedLevels`,
    // even if its id was right.
    key("Type", data.Type);
}

void Keys(auto& key, OffersData& data) {
    key("Id", data.Id);
    key("Count", data.Count, SignedLimits);
    // Without limits of its own, even this double is held to the range of an int: 3e9 loads as
    // 2147483647.
    key("Timer", data.Timer);
}

void Keys(auto& key, AnalyticEventData& data) {
    key("EventType", data.EventType);
    key("ShopId", data.ShopId);
}

void Keys(auto& key, AvailableAdParam& data) {
    key("Placement", data.Placement);
    // Starts at -1 to let `AvailableAdParam::Unlimited` through. `CountLimits` would load it as 0,
    // which leaves no ads.
    key("Count", data.Count, Limits{-1, CountLimits.max});
}

void Keys(auto& key, CollectionItemData& data) {
    key("Id", data.Id);
    key("Region", data.Region);
}

void Keys(auto& key, EventLocationProgressData& data) {
    key("EventId", data.EventId);
    // Existing saves spell this key with a Cyrillic letter.
    key("Count\u0421orpse", data.CountCorpse, CountLimits);
    key("CollectedReward", data.CollectedReward);
    key("TutorialStartDateString", data.TutorialStartDateString);
    key("TutorialEndDateString", data.TutorialEndDateString);
    key("TutorialEnd", data.TutorialEnd);
    key("CollectedFirstReward", data.CollectedFirstReward);
}

void Keys(auto& key, SkillData& data) {
    key("SkillId", data.SkillId);
    // A level of 5000 loads as 1000.
    key("Level", data.Level, RepeatLimits);
}

void Keys(auto& key, MainData& data) {
    // Saves from before versions lack this key. `BlankRecord` sets the field to 0 before reading,
    // so that `NeedsUpgrade` can tell them from current ones.
    key("_saveVersion", data.SaveVersion);
    key("_playtime", data.Playtime, SecondsLimits);
    key("_alltime", data.Alltime, SecondsLimits);
    key("_dailyRestartTime", data.DailyRestartTime);
    key("_settings", data.Settings);
    key("_values", data.Values);
    // The order matters: the last entry is the current location. If that one is dropped as
    // unknown, the entry before it takes over, and an empty list means `FirstLocation`.
    key("_currentLevels", data.CurrentLevels);
    // `SaveSystem::Wipe` reads this list from the file to learn which level files to delete.
    key("_visitedLevels", data.VisitedLevels);
    key("_flags", data.Flags);
    key("_offers", data.Offers);
    key("_analyticEvents", data.AnalyticEvents);
    key("_availableAd", data.AvailableAd);
    key("_collection", data.Collection);
    key("_eventLocationData", data.EventLocationData);
    key("_skillDatas", data.SkillDatas);
    key("_purchases", data.Purchases);
}

// A game file.

void Keys(auto& key, GameProgressData& data) {
    key("State", data.State);
    key("Type", data.Type);
    key("Target", data.Target, AmountLimits);
    key("Current", data.Current, AmountLimits);
    key("IsShowAdsWithNoAds", data.IsShowAdsWithNoAds);
}

void Keys(auto& key, CardData& data) {
    key("Id", data.Id);
    key("Amount", data.Amount, CountLimits);
    key("Level", data.Level, RepeatLimits);
    key("Assigned", data.Assigned);
}

void Keys(auto& key, TaskData& data) {
    key("Id", data.Id);
    key("CurrentCount", data.CurrentCount, AmountLimits);
    key("OverrideNeedCount", data.OverrideNeedCount, AmountLimits);
    key("Finished", data.Finished);
}

void Keys(auto& key, TimeOffersData& data) {
    // A hundred times as wide as `SecondsLimits`: a value of 6e10 is kept here and would be cut to
    // 1e10 there.
    constexpr Limits Calendar{0, 1e12};
    key("OfferId", data.OfferId);
    key("TimeSpawn", data.TimeSpawn, Calendar);
    key("TimeLastShow", data.TimeLastShow, Calendar);
    key("IsBuy", data.IsBuy);
    key("IsFirstShow", data.IsFirstShow);
}

void Keys(auto& key, BoostData& data) {
    key("Id", data.Id);
    key("State", data.State);
    key("LeftDuration", data.LeftDuration, SecondsLimits);
    key("Counter", data.Counter, CountLimits);
}

void Keys(auto& key, ImprovementData& data) {
    key("Id", data.Id);
    key("Time", data.Time, SecondsLimits);
    key("IsBought", data.IsBought);
}

void Keys(auto& key, TimeLineInvokeClass& data) {
    key("Type", data.Type);
    // Twice the most that `_playtime` and `_alltime` can load as, so either of them plus a span of
    // up to 1e10 seconds still fits.
    key("Time", data.Time, Limits{0, 2 * SecondsLimits.max});
    key("IsPlaytimeOnly", data.IsPlaytimeOnly);
    key("IsCalled", data.IsCalled);
}

void Keys(auto& key, EventInvokeClass& data) {
    key("Type", data.Type);
    key("Corpses", data.Corpses, CountLimits);
    key("IsCalled", data.IsCalled);
}

void Keys(auto& key, WheelOfFortuneData& data) {
    key("CountAds", data.CountAds, SignedLimits);
    key("CountFree", data.CountFree, SignedLimits);
    key("IsGetBigReward", data.IsGetBigReward);
}

void Keys(auto& key, GameData& data) {
    key("_params", data.Params);
    key("_progresses", data.Progresses);
    key("_cards", data.Cards);
    key("_dailyQuests", data.DailyQuests);
    key("_tutorialConditions", data.TutorialConditions);
    key("_timerOffersConditions", data.TimerOffersConditions);
    key("_timeOffersData", data.TimeOffers);
    key("_boosts", data.Boosts);
    key("_improvements", data.Improvements);
    key("_timelineEvents", data.TimelineEvents);
    key("_customEvents", data.CustomEvents);
    // Unlike its neighbours, this key has no underscore. With one, existing files would seem to
    // have no wheel data.
    key("WheelOfFortuneData", data.WheelOfFortune);
}

// A level file.

void Keys(auto& key, Reward& data) {
    key("Type", data.Type);
    key("Id", data.Id);
    key("Amount", data.Amount, AmountLimits);
}

void Keys(auto& key, RoomData& data) {
    key("Type", data.Type);
    key("Unlocked", data.Unlocked);
    // A room level of 4 would load as 3, so this limit has to rise before any room may go higher.
    key("Level", data.Level, Limits{0, 3});
    key("BuildingTimerValue", data.BuildingTimerValue, CountLimits);
    key("ShowAdsWithNoAds", data.ShowAdsWithNoAds);
}

void Keys(auto& key, RoomItemData& data) {
    key("Type", data.Type);
    key("Id", data.Id);
    key("Level", data.Level, CountLimits);
    key("BuildingTimerValue", data.BuildingTimerValue, CountLimits);
    key("IsNew", data.IsNew);
    key("ShowAdsWithNoAds", data.ShowAdsWithNoAds);
}

void Keys(auto& key, CharacterData& data) {
    key("RoomType", data.RoomType);
    key("Type", data.Type);
}

void Keys(auto& key, MapEventData& data) {
    key("Id", data.Id);
    key("Bought", data.Bought);
    // Held to 1000 where other counts may reach 1e9: a queue of 5000 loads as 1000.
    key("CorpsesQueue", data.CorpsesQueue, RepeatLimits);
    key("BuildingTime", data.BuildingTime, CountLimits);
}

void Keys(auto& key, CorpseData& data) {
    // The odd capitals belong to the format. A lookup of `SkinId` would find nothing in existing
    // files.
    key("SKinId", data.SKinId, CountLimits);
    key("IsGold", data.IsGold);
    key("State", data.State);
}

void Keys(auto& key, CorpseOrderData& data) {
    key("RoomType", data.RoomType);
    key("Rewards", data.Rewards);
    key("Text", data.Text);
    key("Sprite", data.Sprite);
    key("State", data.State);
}

void Keys(auto& key, CemeteryProgressData& data) {
    // These keys are not those of `GameProgressData`, which has `State` and `Target`, and the two
    // numbers are limited as seconds instead of amounts.
    key("_state", data.State);
    key("_type", data.Type);
    key("_target", data.Target, SecondsLimits);
    key("_current", data.Current, SecondsLimits);
    key("ShowAdsWithNoAds", data.ShowAdsWithNoAds);
    key("DEBUG", data.Debug);
}

void Keys(auto& key, TutorialResumeData& data) {
    key("Id", data.Id, CountLimits);
    key("StepId", data.StepId, CountLimits);
}

void Keys(auto& key, OfflineEarningsData& data) {
    key("Soft", data.Soft, AmountLimits);
    key("Seconds", data.Seconds, SecondsLimits);
}

void Keys(auto& key, LevelData& data) {
    key("Soft", data.Soft);
    // `SaveSystem` parses this text as a date. It gives the save time after a level load, and the
    // quit time when the last run ended in an event location.
    key("TimeStr", data.TimeStr);
    // A saved -1 stays as it is, where `CountLimits` would raise it to 0.
    key("LastTaskId", data.LastTaskId, Limits{-1, CountLimits.max});
    key("Tasks", data.Tasks);
    key("EventLocationTasks", data.EventLocationTasks);
    key("Progresses", data.Progresses);
    key("Rooms", data.Rooms);
    key("RoomItems", data.RoomItems);
    key("Characters", data.Characters);
    key("MapEvents", data.MapEvents);
    key("Corpses", data.Corpses);
    key("CorpseOrders", data.CorpseOrders);
    key("CemeteryProgresses", data.CemeteryProgresses);
    key("TutorialQueue", data.TutorialQueue);

    // The format has these three, but they hold nothing.
    int mapId = 0;
    int saveVersion = 0;
    std::vector<GameFlag> flags;
    // Writing gives 0, 0 and an empty list. Reading puts what the file has into these locals,
    // which are gone when the call ends, but the shape still counts: `Flags` that is no list makes
    // reading throw.
    key("MapId", mapId);
    key("SaveVersion", saveVersion);
    key("Flags", flags);

    // Added since, each absent from older files.
    key("TutorialResume", data.TutorialResume);
    key("OfflineEarnings", data.OfflineEarnings);
}

} // namespace qa

/*
 * Supplies three JSON save texts as compile-time constants, which the save tests write to disk
 * before a launch. Adjacent raw literals join with nothing between them, so each text is one line
 * without spaces. The tests also swap out exact fragments such as "_flags":[1,2] and compare saved
 * numbers, so a changed value, order or space here has to be matched there.
 */
#pragma once

#include <string_view>

// One file of each kind, with every key, as the game writes it.

namespace qa {

// Value 77 of type 2 is what the tests read back as Hard. Dates put the month first: 06/03/2025
// 04:00:00 is expected as 3 June, 4 o'clock. In the raw literal a\"b keeps its backslash, so the
// JSON string holds a quote, which must still be escaped after a round trip.
inline constexpr std::string_view MainSample =
    R"({"_saveVersion":16,"_playtime":1234.5,"_alltime":5000.25,"_dailyRestartTime":"06/03/2025 04:00:00",)"
    R"("_settings":{"IsMuteMusic":true,"IsMuteSound":false,"IsDisablePushNotifications":true},)"
    R"("_values":[{"Type":2,"Value":77}],"_currentLevels":[{"Id":1,"Type":1}],"_visitedLevels":[{"Id":1,"Type":1}],)"
    R"("_flags":[1,2],"_offers":[{"Id":2,"Count":3,"Timer":0}],"_analyticEvents":[{"EventType":5,"ShopId":"a\"b"}],)"
    R"("_availableAd":[{"Placement":11,"Count":2}],"_collection":[{"Id":3,"Region":1}],)"
    R"("_eventLocationData":{"EventId":-1,"CountСorpse":41,"CollectedReward":[1,2],)"
    R"("TutorialStartDateString":"06/01/2025 10:00:00","TutorialEndDateString":"06/04/2025 10:00:00",)"
    R"("TutorialEnd":true,"CollectedFirstReward":[1]},"_skillDatas":[{"SkillId":1,"Level":4}],"_purchases":["TEST-3"]})";

// Type 3 with 12 is read back as Tokens and type 36 with 9 as Corpses.
inline constexpr std::string_view GameSample =
    R"({"_params":[{"Type":3,"Value":12},{"Type":36,"Value":9}],)"
    R"("_progresses":[{"State":3,"Type":45,"Target":600,"Current":0.1,"IsShowAdsWithNoAds":true}],)"
    R"("_cards":[{"Id":2,"Amount":5,"Level":1,"Assigned":true}],)"
    R"("_dailyQuests":[{"Id":1,"CurrentCount":2.5,"OverrideNeedCount":900,"Finished":false}],)"
    R"("_tutorialConditions":[{"Id":100,"CurrentCount":0,"OverrideNeedCount":0,"Finished":true}],)"
    R"("_timerOffersConditions":[],)"
    R"("_timeOffersData":[{"OfferId":1,"TimeSpawn":106474176001,"TimeLastShow":106474176002,"IsBuy":false,)"
    R"("IsFirstShow":true}],"_boosts":[{"Id":1,"State":1,"LeftDuration":700.5,"Counter":1}],)"
    R"("_improvements":[{"Id":4,"Time":3.25,"IsBought":false}],)"
    R"("_timelineEvents":[{"Type":2,"Time":86400.5,"IsPlaytimeOnly":false,"IsCalled":false}],)"
    R"("_customEvents":[{"Type":0,"Corpses":30,"IsCalled":false}],)"
    R"("WheelOfFortuneData":{"CountAds":1,"CountFree":1,"IsGetBigReward":true}})";

// TimeStr is the very moment the tests set their clock to, so loading this sample counts no time
// away. The Soft amount of 4321.5 lives here and not among the _params of the game file.
inline constexpr std::string_view LevelSample =
    R"({"Soft":{"Type":1,"Value":4321.5},"TimeStr":"06/02/2025 12:00:00","LastTaskId":6,)"
    R"("Tasks":[{"Id":7,"CurrentCount":1,"OverrideNeedCount":0,"Finished":false}],"EventLocationTasks":[],)"
    R"("Progresses":[{"State":1,"Type":32,"Target":300,"Current":20,"IsShowAdsWithNoAds":false}],)"
    R"("Rooms":[{"Type":1,"Unlocked":true,"Level":2,"BuildingTimerValue":0,"ShowAdsWithNoAds":false}],)"
    R"("RoomItems":[{"Type":1,"Id":2,"Level":5,"BuildingTimerValue":0,"IsNew":true,"ShowAdsWithNoAds":false}],)"
    R"("Characters":[{"RoomType":8,"Type":8}],"MapEvents":[{"Id":1,"Bought":true,"CorpsesQueue":2,"BuildingTime":0}],)"
    R"("Corpses":[{"SKinId":3,"IsGold":true,"State":1}],)"
    R"("CorpseOrders":[{"RoomType":9,"Rewards":[{"Type":42,"Id":1,"Amount":1}],"Text":"CREMATION_TEXT_1","Sprite":2,)"
    R"("State":1}],"CemeteryProgresses":[{"_state":1,"_type":16,"_target":30,"_current":4,"ShowAdsWithNoAds":false,)"
    R"("DEBUG":false}],"TutorialQueue":[],"MapId":0,"SaveVersion":0,"Flags":[],"TutorialResume":{"Id":0,"StepId":0},)"
    R"("OfflineEarnings":{"Soft":0,"Seconds":0}})";

} // namespace qa

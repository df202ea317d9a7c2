#pragma once

#include <cstdint>

// Elements of a game save file.

namespace qa {

struct CardData {
    int Id = 0;
    int Amount = 0; ///< Duplicates held.
    int Level = 0;
    bool Assigned = false;
};

struct TaskData {
    int Id = 0;
    float CurrentCount = 0;
    float OverrideNeedCount = 0; ///< A goal in place of the balance's; 0 for none.
    bool Finished = false;
};

/// Its times are the local date and time in units of 0.6 s.
struct TimeOffersData {
    int OfferId = 0;
    std::int64_t TimeSpawn = 0;
    std::int64_t TimeLastShow = 0;
    bool IsBuy = false;
    bool IsFirstShow = false;
};

struct ImprovementData {
    int Id = 0;
    float Time = 0; ///< Seconds into the research; 0 when none runs.
    bool IsBought = false;
};

struct WheelOfFortuneData {
    int CountAds = 0;
    int CountFree = 0;
    bool IsGetBigReward = false;
};

} // namespace qa

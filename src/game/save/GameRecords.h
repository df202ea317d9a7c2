#pragma once

#include <cstdint>

#include "engine/object/Enum.h"

// Elements of a game save file.

namespace qa {

/// A boost that is new, stopped or over is `Paused`; one that was reset is `None`.
QA_ENUM(BoostState, None, Active, Paused);

/// A boost as it is saved.
struct BoostData {
    int Id = 0;
    BoostState State = BoostState::None;
    float LeftDuration = 0;
    int Counter = 0;
};

/// What falls due on the timeline. Saves store the numbers.
QA_ENUM(TimelineEventType, ShowStarterOffers, RestartDailyQuests, GetDailyRewards, OpenCharacters, TimerEvent,
        UpgradeCharacter, RunFirstHardTutorial, ResetAvailableAds, ResetAnalyticOfferEvent, OpenDailyQuests,
        OpenClickableTrash, ConfigNeedChange, ResetOpenEventWindow, OpenEventWindow);

/// An entry of the timeline.
struct TimeLineInvokeClass {
    TimelineEventType Type = TimelineEventType::ShowStarterOffers;
    double Time = 0;             ///< When it is due, in seconds of its clock.
    bool IsPlaytimeOnly = false; ///< Its clock is `PlayTime`, not `AllTime`.
    bool IsCalled = false;
};

/// What happens once, when enough corpses have been buried.
QA_ENUM(CorpseCountEventType, OpenDailyQuests);

/// An entry of the count of corpses.
struct EventInvokeClass {
    CorpseCountEventType Type = CorpseCountEventType::OpenDailyQuests;
    int Corpses = 0;
    bool IsCalled = false;
};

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

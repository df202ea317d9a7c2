#pragma once

#include <vector>

#include "game/save/GameRecords.h"
#include "game/save/ValueRecords.h"

namespace qa {

class LoadSteps;

/// A game save file: what all locations of one kind share.
struct GameData {
    std::vector<GameParamsData> Params;
    std::vector<GameProgressData> Progresses;
    std::vector<CardData> Cards;
    std::vector<TaskData> DailyQuests;
    std::vector<TaskData> TutorialConditions;
    std::vector<TaskData> TimerOffersConditions;
    std::vector<TimeOffersData> TimeOffers;
    std::vector<BoostData> Boosts;
    std::vector<ImprovementData> Improvements;
    std::vector<TimeLineInvokeClass> TimelineEvents;
    std::vector<EventInvokeClass> CustomEvents;
    WheelOfFortuneData WheelOfFortune;

    /// Fills the record from the running game.
    void CollectData();
    /// Hands the record to the running game; with `upgrade`, adds the gifts for a save that had no version.
    void Load(const LoadSteps& step, bool upgrade) const;
    /// Hands the wheel of fortune its counters, which it takes also when the file is missing.
    void LoadDataFortune() const;
};

} // namespace qa

#pragma once

#include <string>
#include <vector>

#include "game/save/GameRecords.h"
#include "game/save/LevelRecords.h"
#include "game/save/ValueRecords.h"

namespace qa {

class LoadSteps;

/// A level save file: what belongs to one location alone.
struct LevelData {
    GameParamsData Soft;
    std::string TimeStr;
    int LastTaskId = 0;
    std::vector<TaskData> Tasks;
    std::vector<TaskData> EventLocationTasks;
    std::vector<GameProgressData> Progresses;
    std::vector<RoomData> Rooms;
    std::vector<RoomItemData> RoomItems;
    std::vector<CharacterData> Characters;
    std::vector<MapEventData> MapEvents;
    std::vector<CorpseData> Corpses;
    std::vector<CorpseOrderData> CorpseOrders;
    std::vector<CemeteryProgressData> CemeteryProgresses;
    std::vector<int> TutorialQueue;
    TutorialResumeData TutorialResume;
    /// Nothing in a file written before it was kept.
    OfflineEarningsData OfflineEarnings;

    /// Fills the record from the running game.
    void CollectData();
    /// Hands the record to the running game, whose level has been spawned.
    void Load(const LoadSteps& step) const;
};

} // namespace qa

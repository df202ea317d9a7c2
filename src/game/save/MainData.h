#pragma once

#include <string>
#include <vector>

#include "game/data/types/GameFlag.h"
#include "game/save/LevelInfoData.h"
#include "game/save/MainRecords.h"
#include "game/save/ValueRecords.h"

namespace qa {

class LoadSteps;

/// The main save file: what belongs to the player wherever they are.
struct MainData {
    static constexpr int CurrentVersion = 16;

    int SaveVersion = CurrentVersion;
    double Playtime = 0;
    double Alltime = 0;
    std::string DailyRestartTime;
    GameSettingsData Settings;
    std::vector<GameParamsData> Values;
    std::vector<LevelInfoData> CurrentLevels;
    std::vector<LevelInfoData> VisitedLevels;
    std::vector<GameFlag> Flags;
    std::vector<OffersData> Offers;
    std::vector<AnalyticEventData> AnalyticEvents;
    std::vector<AvailableAdParam> AvailableAd;
    std::vector<CollectionItemData> Collection;
    EventLocationProgressData EventLocationData;
    std::vector<SkillData> SkillDatas;
    /// The store's transactions granted and not yet confirmed (`SaveJournal`).
    std::vector<std::string> Purchases;

    LevelInfoData CurrentLevel() const { return CurrentLevels.empty() ? FirstLocation : CurrentLevels.back(); }
    /// Takes the place of the current location of its kind, and becomes the current one of all.
    void AddCurrentLevel(LevelInfoData level);
    /// Written before saves had a version: the player is given what they would have earned by now.
    bool NeedsUpgrade() const { return SaveVersion == 0; }

    /// Fills the record from the running game.
    void CollectData();
    /// Hands the record to the running game.
    void Load(const LoadSteps& step);
};

} // namespace qa

#pragma once

#include <filesystem>
#include <vector>

#include "game/data/balance/BalanceConstants.h"
#include "game/data/balance/EventRows.h"
#include "game/data/balance/OfferRows.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/data/balance/RoomRows.h"
#include "game/data/balance/TaskRows.h"

namespace qa {

/// Every number the game is tuned by. Each table is the CSV file of its name. Nothing changes it during play, so a
/// pointer to a row stays good.
struct BalanceConfig : BalanceConstants {
    std::vector<RoomConfig> Rooms;
    std::vector<RoomItemConfig> Items;
    std::vector<RoomRewardConfig> RoomRewards;
    std::vector<RoomItemCapConfig> ItemsCap;
    std::vector<ProgressionConfig> Progressions;
    std::vector<CardConfig> Cards;
    std::vector<qa::CardsLocation> CardsLocation;
    std::vector<BoostConfig> Boosts;
    std::vector<TaskConfig> Tasks;
    std::vector<TaskConfig> EventLocationTasks;
    std::vector<TaskConfig> DailyQuests;
    std::vector<TaskConfig> TutorialConditions;
    std::vector<DailyQuestsRewardConfig> DailyQuestsRewards;
    std::vector<TutorialConfig> Tutorial;
    std::vector<UnsavedTutorial> UnsavedTutorials;
    std::vector<OfferConfig> Offers;
    std::vector<MapEventPointConfig> MapEventPoints;
    std::vector<MapConfig> MapConfigs;
    std::vector<DailyRewardConfig> DailyRewards;
    std::vector<ImprovementsConfig> Improvements;
    std::vector<CollectionItemConfig> Collections;
    std::vector<LongTimeEventConfig> LongTimeEventConfigs;
    std::vector<qa::EventLocationProgressConfig> EventLocationProgressConfig;
    std::vector<EventSkillsConfig> EventSkillsConfigs;
    std::vector<FortuneReward> FortuneRewards;
    std::vector<qa::UnguidedRooms> UnguidedRooms;
    std::vector<qa::OfflineCorpses> OfflineCorpses;
    std::vector<TaskConfig> TimeOfferSpawn;
    std::vector<qa::TimeOfferConfig> TimeOfferConfig;
    std::vector<qa::PiggyBankConfig> PiggyBankConfig;
    std::vector<GrowthFundConfig> GrowthFundConfigs;

    /// Reads the files of `folder`; one that `variant` also has is taken from there. Throws `ContentError`.
    static BalanceConfig Load(const std::filesystem::path& folder, const std::filesystem::path& variant = {});

    /// The row for that location, else the one for every location; null when there is neither.
    const RoomConfig* FindRoom(RoomType room, int region) const;
    const RoomItemConfig* FindItem(RoomType room, int itemId, int region) const;

    /// Works out the rows' reward and id lists and checks the event dates.
    void OnParsed();
};

} // namespace qa

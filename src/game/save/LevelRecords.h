#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object/Numbers.h"
#include "game/data/Reward.h"
#include "game/data/types/CharacterType.h"
#include "game/data/types/RoomType.h"
#include "game/save/ValueRecords.h"

// Elements of a level save file.

namespace qa {

QA_ENUM(CorpseState, Delivered, Embalmed, WaitInGrave);
QA_ENUM(CorpseOrderState, None, New, Preparing, InProgress, Completed);

/// What to save for a building timer that exists. 0 would load as no timer, and the building paid for would be lost.
inline int SavedBuildingSeconds(float elapsed) {
    return std::max(1, ToInt(elapsed));
}

/// The tip at which a tutorial that holds saving off goes on after a kill: the one that waited when the file was
/// written.
struct TutorialResumeData {
    int Id = 0; ///< No tutorial is to go on at a tip when 0.
    int StepId = 0;
};

struct RoomData {
    RoomType Type = RoomType::None;
    bool Unlocked = false;
    int Level = 0;
    int BuildingTimerValue = 0;    ///< Seconds into the building work; 0 when there is none.
    bool ShowAdsWithNoAds = false; ///< The building work had its one free speed-up without ads.
};

struct RoomItemData {
    RoomType Type = RoomType::None;
    int Id = 0;
    int Level = 0;
    int BuildingTimerValue = 0;
    bool IsNew = false;
    bool ShowAdsWithNoAds = false;
};

/// A hired worker of the cemetery.
struct CharacterData {
    qa::RoomType RoomType = qa::RoomType::None;
    CharacterType Type = CharacterType::None;
};

struct MapEventData {
    int Id = 0;
    bool Bought = false;
    int CorpsesQueue = 0; ///< How many times the point waits for the hearse.
    int BuildingTime = 0;
};

struct CorpseData {
    int SKinId = 0;
    bool IsGold = false;
    CorpseState State = CorpseState::Delivered;
};

struct CorpseOrderData {
    qa::RoomType RoomType = qa::RoomType::None;
    std::vector<Reward> Rewards;
    std::string Text;
    int Sprite = 0; ///< The index of the client's picture.
    CorpseOrderState State = CorpseOrderState::None;
};

/// What the location earned while the player was away and has not been paid yet. It is kept until the player takes it,
/// so that the game stopping in between loses none of it and pays none of it twice.
struct OfflineEarningsData {
    float Soft = 0;     ///< Each absence counted up to the longest time that earns.
    double Seconds = 0; ///< All the time away they were earned in, which the corpses gathered are counted by.
};

/// The timer of a grave that is being reset.
struct CemeteryProgressData {
    GameProgressState State = GameProgressState::None;
    GameParamType Type = GameParamType::None;
    float Target = 0;
    float Current = 0;
    bool ShowAdsWithNoAds = false;
    bool Debug = false;
};

} // namespace qa

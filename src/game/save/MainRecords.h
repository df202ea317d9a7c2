#pragma once

#include <string>
#include <vector>

#include "game/data/types/AdPlacement.h"
#include "game/data/types/GameEvents.h"

// Elements of the main save file.

namespace qa {

/// How many more rewarded ads a placement may show before the limits are reset.
struct AvailableAdParam {
    static constexpr int Unlimited = -1;

    AdPlacement Placement = AdPlacement::None;
    int Count = 0;
};

/// An event that has been reported and is not to be reported again.
struct AnalyticEventData {
    GameEvents EventType = GameEvents::RewardGetWithoutAd;
    std::string ShopId;

    bool operator==(const AnalyticEventData&) const = default;
};

struct GameSettingsData {
    bool IsMuteMusic = false;
    bool IsMuteSound = false;
    bool IsDisablePushNotifications = false;
};

struct OffersData {
    int Id = 0;
    int Count = 0; ///< Purchases left.
    double Timer = 0;
};

struct CollectionItemData {
    int Id = 0;
    int Region = 0;
};

struct EventLocationProgressData {
    int EventId = 0; ///< -1 for the tutorial event.
    int CountCorpse = 0;
    std::vector<int> CollectedReward;
    std::string TutorialStartDateString;
    std::string TutorialEndDateString;
    bool TutorialEnd = false;
    std::vector<int> CollectedFirstReward;
};

struct SkillData {
    int SkillId = 0;
    int Level = 0;
};

} // namespace qa

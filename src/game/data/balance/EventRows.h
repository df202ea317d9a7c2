#pragma once

#include <optional>
#include <string>

#include "game/data/Reward.h"
#include "game/data/balance/BalanceRow.h"
#include "platform/DateTime.h"

namespace qa {

QA_ENUM(EventRewardTime, Immediately, Finish);

/// When an event location is open. Dates are written "MM/dd/yyyy HH:mm:ss", in local time.
struct LongTimeEventConfig : BalanceRow {
    int EventId = 0;
    int RegionId = 0;
    int RewardGroupId = 0;
    std::string StartShowButtonDateString;
    std::string StartDateString;
    std::string EndDateString;

    /// Read from the texts each time. A text that is no date gives the earliest date.
    DateTime StartShowButtonDate() const;
    DateTime StartDate() const;
    DateTime EndDate() const;

    void Describe(Fields& columns);
    /// Logs an error for dates that are unreadable or out of order.
    void OnParsed() const;
};

/// A step of an event's reward ladder.
struct EventLocationProgressConfig : BalanceRow {
    int RewardGroupId = 0;
    int RewardId = 0;
    int RewardCorpse = 0;
    qa::EventRewardTime EventRewardTime = qa::EventRewardTime::Immediately;
    std::string FirstRewardText;
    std::string SecondRewardText;
    std::optional<Reward> FirstReward;
    std::optional<Reward> SecondReward;

    void Describe(Fields& columns);
    void OnParsed();
};

/// A skill of the event location. Its next level costs `Price1` + `Price2` x its level.
struct EventSkillsConfig : BalanceRow {
    int SkillId = 0;
    std::string NameKey;
    std::string DeskKey;
    int Price1 = 0;
    float Price2 = 0;
    int MaxLevel = 0;
    int BoostId = 0;
    std::string IconName;

    void Describe(Fields& columns);
};

} // namespace qa

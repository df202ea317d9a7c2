/*
 * Binds the columns of three event tables to row fields and does the work that follows loading.
 * Describe has to be applied before OnParsed runs, because OnParsed reads the texts that the
 * columns fill. The date row only reports what is wrong and stays as it was read, while the reward
 * step turns its texts into rewards.
 */
#include "game/data/balance/EventRows.h"

#include "engine/object/Log.h"
#include "engine/scene/Fields.h"

namespace qa {

void LongTimeEventConfig::Describe(Fields& columns) {
    columns.Required("EventId", EventId);
    columns("RegionId", RegionId);
    columns("RewardGroupId", RewardGroupId);
    columns("StartShowButtonDateString", StartShowButtonDateString);
    columns("StartDateString", StartDateString);
    columns("EndDateString", EndDateString);
}

DateTime LongTimeEventConfig::StartShowButtonDate() const {
    return DateTime::Parse(StartShowButtonDateString).value_or(DateTime());
}

DateTime LongTimeEventConfig::StartDate() const {
    return DateTime::Parse(StartDateString).value_or(DateTime());
}

DateTime LongTimeEventConfig::EndDate() const {
    return DateTime::Parse(EndDateString).value_or(DateTime());
}

// Problems are logged rather than thrown, so a bad date does not stop the load here, and one row
// can log several errors.
void LongTimeEventConfig::OnParsed() const {
    const auto complain = [this](const std::string& message) {
        Log::Error("{}", ContentError(Source, message).what());
    };
    // The date getters hide a failed parse behind a default date, so the raw text is parsed here
    // to tell a bad text from a real date.
    const auto checkText = [&](std::string_view column, const std::string& text) {
        if (!DateTime::Parse(text)) {
            complain(fmt::format("{} TryParse false {}", column, text));
        }
    };
    checkText("StartDateString", StartDateString);
    checkText("EndDateString", EndDateString);
    checkText("StartShowButtonDateString", StartShowButtonDateString);
    if (StartShowButtonDate() > StartDate()) {
        complain(fmt::format("StartShowButtonDate >= StartDate EventId{}", EventId));
    }
    // This runs even when a text failed to parse. With a good start and an unreadable end, the end
    // falls back to the earliest date, so the row is logged twice: as unreadable and as out of
    // order. An end equal to the start is reported too.
    if (StartDate() >= EndDate()) {
        complain(fmt::format("StartDate >= EndDate EventId{}", EventId));
    }
}

void EventLocationProgressConfig::Describe(Fields& columns) {
    columns.Required("RewardGroupId", RewardGroupId);
    columns.Required("RewardId", RewardId);
    columns("RewardCorpse", RewardCorpse);
    columns("EventRewardTime", EventRewardTime);
    columns("FirstRewardText", FirstRewardText);
    columns("SecondRewardText", SecondRewardText);
}

void EventLocationProgressConfig::OnParsed() {
    // A second reward counts only beside a first one: when the first text is empty both stay
    // unset, whatever the second holds.
    if (FirstRewardText.empty()) {
        return;
    }
    FirstReward = Reward::Parse(FirstRewardText);
    if (!SecondRewardText.empty()) {
        SecondReward = Reward::Parse(SecondRewardText);
    }
}

void EventSkillsConfig::Describe(Fields& columns) {
    columns.Required("SkillId", SkillId);
    columns("NameKey", NameKey);
    columns("DeskKey", DeskKey);
    columns("Price1", Price1);
    columns("Price2", Price2);
    columns("MaxLevel", MaxLevel);
    columns("BoostId", BoostId);
    columns("IconName", IconName);
}

} // namespace qa

/*
 * Maps the task, daily quest, tutorial, daily reward and wheel of fortune tables onto rows. Reward
 * texts are parsed after the columns are loaded, and each row type has its own rule for a reward
 * that is empty or zero.
 */
#include "game/data/balance/TaskRows.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace qa {

void TaskConfig::Describe(Fields& columns) {
    columns.Required("ID", ID);
    columns("Region", Region);
    columns.Required("TaskType", TaskType);
    columns("Var1", Var1);
    columns("Var2", Var2);
    columns("Var3", Var3);
    columns("RewardText", RewardText);
    columns("Class", Class);
    columns("ActionStart", ActionStart);
    columns("ActionCompleted", ActionCompleted);
    columns("ActionFinish", ActionFinish);
}

void TaskConfig::OnParsed() {
    Rewards = Reward::ParseList(RewardText);
    // Cuts the list at the first reward with a zero amount, dropping whatever follows: amounts 5,
    // 0, 3 leave just 5. With no zero, the search returns the end and nothing is erased.
    Rewards.erase(std::ranges::find(Rewards, 0.0F, &Reward::Amount), Rewards.end());
}

void DailyQuestsRewardConfig::Describe(Fields& columns) {
    columns.Required("ParamType", ParamType);
    columns("Value", Value);
}

// A tutorial spans several rows, so Id and StepId are both required to name one step.
void TutorialConfig::Describe(Fields& columns) {
    columns.Required("Id", Id);
    columns("Region", Region);
    columns("TutorialName", TutorialName);
    columns.Required("StepId", StepId);
    columns("StepAction", StepAction);
    columns("StepActionParam1", StepActionParam1);
    columns("StepActionParam2", StepActionParam2);
    columns("AnalyticsStep", AnalyticsStep);
    columns("TutorialType", TutorialType);
}

void UnsavedTutorial::Describe(Fields& columns) {
    columns.Required("Id", Id);
    columns.Required("Reason", Reason);
}

void DailyRewardConfig::Describe(Fields& columns) {
    columns.Required("Day", Day);
    columns("DayText", DayText);
    columns("RewardText", RewardText);
}

void DailyRewardConfig::OnParsed() {
    const qa::Reward reward = qa::Reward::Parse(RewardText);
    // Reward stays unset unless it has both a type and a nonzero amount, so a reader must test it
    // before use.
    if (reward.Type != GameParamType::None && reward.Amount != 0) {
        Reward = reward;
    }
}

void FortuneReward::Describe(Fields& columns) {
    columns.Required("Id", Id);
    columns("RewardText", RewardText);
    columns("FortuneRewardView", FortuneRewardView);
    columns("Weght", Weght);
}

void FortuneReward::OnParsed() {
    const qa::Reward reward = qa::Reward::Parse(RewardText);
    // Unlike the daily reward, a zero amount is accepted here. The field is not optional: for type
    // None it keeps its default value.
    if (reward.Type != GameParamType::None) {
        Reward = reward;
    }
}

} // namespace qa

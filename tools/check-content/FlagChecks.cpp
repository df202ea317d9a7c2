#include "check-content/FlagChecks.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "engine/object/Inject.h"
#include "engine/object/Strings.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/types/GameFlag.h"

namespace qa {

namespace {

using enum GameFlag;

/// What the game sets by itself in play, whatever the content holds: at the start and end of every tutorial, at a
/// purchase, when a room is bought, when enough corpses are buried for the daily quests, at the rating window, with the
/// growth fund and at the end of the event's tutorial. Neither the skipped tutorial nor the upgrade of an old save
/// counts, nor a timeline entry that nothing adds. Kept in step with the code: a flag that the code stops setting
/// leaves this list, and the content must then set it.
constexpr std::array SetByTheGame{TutorialFinished,
                                  TutorialRunning,
                                  AllAdsRemoved,
                                  OrdersRoomBought,
                                  FirstHardReceived,
                                  RateGameShowed,
                                  RateGameCompleted,
                                  ManagerIsBought,
                                  MarketerIsBought,
                                  StarterPackIsBought,
                                  FirstHardIsBought,
                                  ResearcherIsBought,
                                  WorkerIsBought,
                                  ResearchesOpened,
                                  CremationOpened,
                                  CryogenicOpened,
                                  DailyQuestOpened,
                                  GrowthFundOpen,
                                  GrowthFundAllRewardCollected,
                                  EventLocationTutorialEnd};
/// Flags that nothing waits for: only their absence is read, or nothing reads them at all.
constexpr std::array WaitedForByNothing{InAppWasBought, SevenDayChallengeUnlocked};
/// The tutorial steps that set a flag besides what they show.
constexpr std::array<std::pair<TutorialStepAction, GameFlag>, 4> SettingSteps{{
    {TutorialStepAction::StorePressBox, CharactersOpened},
    {TutorialStepAction::FollowVisitorBus, VisitorBusOpened},
    {TutorialStepAction::AcceptCrashEvent, OneTimeEventsOpened},
    {TutorialStepAction::RunAdOfferTutorial, AdOffersOpened},
}};
/// The actions of tasks that set one.
constexpr std::array<std::pair<TaskAction, GameFlag>, 2> SettingActions{{
    {TaskAction::OpenInterstitial, IsInterstitialActive},
    {TaskAction::OpenWelcomeOffer, OpenWelcomeOfferEventLocation},
}};

std::set<GameFlag> SetByContent(const BalanceConfig& balance) {
    std::set<GameFlag> set;
    for (const TutorialConfig& row : balance.Tutorial) {
        if (row.StepAction == TutorialStepAction::SetFlags) {
            for (const std::string_view part : Split(row.StepActionParam1, ';')) {
                set.insert(ParseEnum<GameFlag>(Trim(part), LetterCase::Ignore).value_or(None));
            }
        }
        for (const auto& [action, flag] : SettingSteps) {
            if (row.StepAction == action) {
                set.insert(flag);
            }
        }
    }
    for (const std::vector<TaskConfig>* tasks : {&balance.Tasks, &balance.EventLocationTasks}) {
        for (const TaskConfig& row : *tasks) {
            for (const auto& [action, flag] : SettingActions) {
                if (row.ActionStart == action || row.ActionCompleted == action || row.ActionFinish == action) {
                    set.insert(flag);
                }
            }
        }
    }
    return set;
}

void CheckBalance(const BalanceConfig& balance, Mistakes& mistakes) {
    const std::set<GameFlag> content = SetByContent(balance);
    for (const GameFlag flag : EnumValues<GameFlag>()) {
        if (flag != None && std::ranges::count(SetByTheGame, flag) == 0 &&
            std::ranges::count(WaitedForByNothing, flag) == 0 && !content.contains(flag)) {
            mistakes.Add(
                fmt::format("Tutorial.csv: nothing sets the flag {}, which the game waits for: set it with a "
                            "SetFlags step where the game first has a use for it",
                            EnumName(flag)));
        }
    }
}

} // namespace

void CheckFlags(Mistakes& mistakes) {
    const auto& balances = Resolve<GameBalanceConfigs>();
    CheckBalance(balances.DefaultBalance(), mistakes);
    for (const GameBalanceConfigs::TableInfo& variant : balances.Variants()) {
        CheckBalance(variant.BalanceAsset, mistakes);
    }
}

} // namespace qa

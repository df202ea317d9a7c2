#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/Reward.h"
#include "game/data/balance/BalanceRow.h"
#include "game/data/types/GameEvents.h"

namespace qa {

QA_ENUM(TaskClass, Task, DailyQuest, TutorialLaunch, TimerOffer, TimerOfferReShow);
QA_ENUM(TaskAction, None, RateGame, RunCardTutorial, RunCemeteryTutorial, RunFinishTutorial, RunGardenerTutorial,
        RunFocusOnRoom, OpenWelcomeOffer, OpenInterstitial, StartTutorialSkill);
QA_ENUM(FortuneRewardView, Blue, Green, Yellow);
QA_ENUM(TutorialType, None, Event);
QA_ENUM(TutorialStepAction, None, ShowTips, ShowPhoneCall, FocusOnRoom, FocusOnItem, TutorialFocusOnRoom,
        SetCameraScale, RoomInfoOpen, RoomInfoPressButton, RoomInfoClose, FirstEventCall, FirstCorpseDelivery,
        FirstCorpseReadyToEmbalm, FirstCorpseEmbalm, PortCorpseToGrave, CemeteryOpen, CemeteryPressButton,
        CemeteryClose, FirstCorpseBury, FocusGamePlayElement, VideoBoostPressButton, VideoBoostCloseButton,
        TaskInfoPressButton, BuyRoomOpen, BuyRoomPressButton, HideGamePlayElement, ShowGamePlayElement, StorePressBox,
        BoxReceive, RoomInfoPressCharacter, CardInfoPressButton, TutorialFinish, GardenGrave, ElectricianEvent,
        RestorePurchases, RoomAvailableEvent, OrderWindowPressButton, WindowClose, FollowCorpseOrder, FollowCrashEvent,
        AcceptCrashEvent, FollowPianoCrash, RateGameOpen, FollowFarewellCycle, FollowVisitorPay, ShowMainWindowOffer,
        CurrentWindowPressButton, FollowVisitorCar, FocusOnCharacter, FollowVisitorBus, RoomInfoSelectItem,
        ShowArrowOnPopup, FollowCorpseSpawn, HideArrow, SetFlags, StartTimelineEvents, RunAdOfferTutorial,
        ShowClearGrave, BlockCharacter, UnblockCharacter, CollectionItemDelivered, CheckIsBought, CheckHasManager,
        PlayCharacterEffect, ShowCurrentTaskWindow, WaitEmbalmCorpses, StopCemeteryToGrave, PlayCemeteryToGrave,
        AddCurrency, OpenStarterPackWindow, FocusOnCollectionRoom, ImprovementsWindowOpen, SkillTutorial,
        EventPressButton, StartEventTutorial, CheckTutorial100Complete, CheckTutorial116Complete);

/// A main task, an event task, a daily quest, or a hidden condition that starts a tutorial or an offer.
struct TaskConfig : BalanceRow {
    int ID = 0;
    int Region = 0;
    GameEvents TaskType{};
    /// Whole numbers: by the type they name a room, an item and a count.
    std::string Var1;
    std::string Var2;
    std::string Var3;
    std::string RewardText;
    TaskClass Class = TaskClass::Task;
    TaskAction ActionStart = TaskAction::None;
    TaskAction ActionCompleted = TaskAction::None;
    TaskAction ActionFinish = TaskAction::None;
    std::vector<Reward> Rewards;

    void Describe(Fields& columns);
    void OnParsed();
};

struct DailyQuestsRewardConfig : BalanceRow {
    GameParamType ParamType = GameParamType::None;
    int Value = 0;

    void Describe(Fields& columns);
};

/// One step of the tutorial `Id`.
struct TutorialConfig : BalanceRow {
    int Id = 0;
    int Region = 0;
    std::string TutorialName;
    int StepId = 0;
    TutorialStepAction StepAction = TutorialStepAction::None;
    std::string StepActionParam1;
    std::string StepActionParam2;
    std::string AnalyticsStep;
    qa::TutorialType TutorialType = qa::TutorialType::None;

    void Describe(Fields& columns);
};

/// A tutorial that holds saving off while it runs, because its replay after a kill would grant, spend or set again what
/// it did before: the first replay-proof moment, a tip that waits, saves where the tutorial would resume.
struct UnsavedTutorial : BalanceRow {
    int Id = 0;
    /// For whoever tunes it: what a replay would repeat.
    std::string Reason;

    void Describe(Fields& columns);
};

struct DailyRewardConfig : BalanceRow {
    int Day = 0;
    std::string DayText;
    std::string RewardText;
    std::optional<qa::Reward> Reward;

    void Describe(Fields& columns);
    void OnParsed();
};

/// A sector of the wheel of fortune.
struct FortuneReward : BalanceRow {
    int Id = 0;
    std::string RewardText;
    qa::FortuneRewardView FortuneRewardView = qa::FortuneRewardView::Blue;
    float Weght = 0;
    qa::Reward Reward;

    void Describe(Fields& columns);
    void OnParsed();
};

} // namespace qa

#pragma once

#include "engine/object/Enum.h"

namespace qa {

/// The channel that a game event travels on.
QA_ENUM(AppEventType, Analytics, Tasks, Tutorial);

/// What happened, for analytics, task counters and the tutorial alike. Saves store the numbers: add new members at
/// the end.
QA_ENUM(GameEvents, RewardGetWithoutAd, RewardStart, RewardShowed, RewardClicked, RewardFinish, RewardCanceled,
        RewardErrorLoaded, RewardErrorDisplay, InterRequest, InterShowed, InterErrorLoaded, InterErrorDisplay,
        BannerShowed, BannerHidden, Timer, FirstInAppPurchased, InAppPurchased, ShowOffer, ClickOffer, PurchaseOffer,
        Install, Launch, TutorialStep, TutorialFinish, LevelStart, LevelFirstVisit, LevelFinish, CurrencyGet,
        CurrencySpend, ImprovementEvent, CameraFocused, OpenCharacter, UpgradeCard, UpgradeCharacter, TaskAvailable,
        TaskStart, TaskCompleted, TaskFinished, WatchAdVideo, CollectTrash, SentMoney, UpgradeCountRoomItem,
        PhoneCalled, CallEventEnded, CorpseDelivered, EmbalmCorpses, CorpseDeliveredToGrave, CorpseBuried, BoxOpened,
        ElectricianEventEnded, PianoCrashEnded, CremationEnded, CryogenEnded, CrashEventEnded, FarewellCycleEnded,
        VisitorDonated, VisitorCarArrived, VisitorBusArrived, CorpseSpawned, GraveCleared, CollectionItemAdded,
        CollectionDelivered, BuyRoomItem, UpgradeRoomItem, ReachItemLevel, SetFlags, UpgradeRoom, BuyRoom, OpenRoom,
        BuyGravePlaces, BuryCorpses, BuyMortician, TrainMortician, BuyGardener, TrainGardener, RoomQueueFill,
        UnlockUpgradingRoom, NotFollowTask, FinishDefaultTask, LevelChanged, SaveLoadingError, CemeteryFull,
        CollectDonates, ReachBuriedCorpses, GotTokens, UpgradeEffectFinished, NeedHard, NeedSoft, InterStart,
        BannerLoadFailed, BannerClicked, SetConfig, Prog1, Prog5, Prog10, Prog15, Prog20, Prog30, RevenuePaidEvent,
        RevenuePaidEventAttribution, LogError, LTEStarted, LTEFinished, LTEProgress, PiggyBank, GrowthFund, InterClick,
        EndSkillTutorial);

} // namespace qa

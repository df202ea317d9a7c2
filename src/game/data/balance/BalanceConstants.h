/*
 * Holds the balance values that exist once instead of once per row, and serves as the base of
 * `BalanceConfig`. `BalanceConfig::Load` fills it from the Name and Value columns of the Constants
 * table and then keeps that table in `Source`. A variant's Constants.csv is used in place of the
 * base one as a whole, so a constant that it leaves out is not looked up in the base folder.
 */
#pragma once

#include <string>

#include "engine/content/Element.h"
#include "game/data/types/GameFlag.h"

namespace qa {

class Fields;

/// The single numbers of the balance. content/balance/Constants.csv says what each one does.
struct BalanceConstants {
    // The initialisers give each field a defined value before the table is read. Lines are matched
    // to fields by name, so the order of the fields need not follow that of the file.
    int StartSoft = 0;
    int IncomeDelay = 0;
    int MaxOfflineTime = 0;
    int DailyQuestsTargetPoints = 0;
    int ReturnWindowHardPrice = 0;
    int RewardCompleteTask = 0;
    float PriceHardPerMinute = 0;
    float CorpseSpawnPeriod = 0;
    int CorpseCount = 0;
    float OfflineIncomeCoeficent = 0;

    int CorpseOrderDelay = 0;
    int MaxCorpseOrder = 0;
    int SoftRewardForCorpseOrder = 0;
    int TokensRewardForCorpseOrder = 0;
    int BoxRewardForCorpseOrder = 0;
    int BoxMinAmountForOrder = 0;
    int BoxMaxAmountForOrder = 0;
    int OrderHardPrice = 0;

    int SoftMinWeight = 0;
    int SoftMaxWeight = 0;
    int SoftWeight = 0;
    int CardSoftReward = 0;
    int CardTokensUpgradePrice = 0;
    int NewCardHardPrice = 0;
    int BoostRewardId = 0;

    int VideoBoostHardValue = 0;
    int MainWindowOfferDuration = 0;
    int FirstHardValue = 0;
    int FastCashValue = 0;
    int DelayBetweenOffers = 0;
    int DelayBetweenOffersWithoutAds = 0;
    float AdCashPeriod = 0;
    float AdCasshHardReward = 0;
    float AdCashTokensReward = 0;
    float ReaperPeriod = 0;
    float ReaperCorpseCount = 0;
    float ReduceImprovementTime = 0;
    int MaxAdCount = 0;
    float MaxAdResetTime = 0;
    float ChanceCashOffer = 0;
    float GraveCleanerEventTime = 0;
    float ItemsUpgradeDiscountWeigh = 0;

    int MaxWorkers = 0;
    int MaxResearhes = 0;
    float TimeToShowAdRemoveOffer = 0;
    float CollectionBoostPrice = 0;

    float OneTimeEventPeriod = 0;
    float OneTimeEventDuration = 0;
    int OneTimeEventCorpses = 0;
    float CrashEventTutorialStart = 0;

    float ClickableTrashReward = 0;
    float ClickableTrashPeriod = 0;

    float TutorialCycleDelay = 0;
    float RunCardTutorialTime = 0;
    float RunCardUpgradeTutorialTime = 0;
    float RunOffersTutorial = 0;

    float OpenVisitorBus = 0;
    float OpenDailyQuests = 0;
    float ServiceRoomOpenTime = 0;
    float ClickableTrashOpenTime = 0;

    float WheelOfFortuneTime = 0;
    int WheelOfFortunePriceHard = 0;
    int WheelOfFortuneCountFree = 0;
    int WheelOfFortuneCountAds = 0;

    // The braces value-initialise the flag, so it is not left indeterminate before loading.
    GameFlag InterstitialFlagSecondLevel{};
    float InterstitialFirstTime = 0;
    float InterstitialSecondTime = 0;
    bool IsNeedShowRateGameWindow = false;
    bool IsHaveAllTimeCash = false;
    bool IsShowInter = false;
    // `ProjectSettings` has a switch of the same name. That one belongs to the build, while this
    // one comes with the balance and can differ between variants.
    bool IsShowBanner = false;

    int MinVisitorBus = 0;
    int MaxVisitorBus = 0;
    float SecondRespawnBus = 0;
    float ParkingPay = 0;
    float ParkingMeterLimit = 0;
    bool IsEventEnabled = false;
    float NotEnoughCurrencyTime = 0;
    float NotEnoughCurrencyMinSoft = 0;
    int ReachItemLevelsForAd = 0;
    /// "bundle__version", shown small in the settings; empty when the balance has no version of its own.
    std::string BalanceVersion;

    /// The table as it was written, which knows the line of each.
    Element Source;

    // Links the names in the table to the fields. A new constant needs a field above, an entry in
    // `Describe` and a line in the table.
    void Describe(Fields& fields);
};

} // namespace qa

#pragma once

#include "engine/object/Enum.h"

namespace qa {

/// A one-off unlock, purchase or state. Saves store the numbers: add new members at the end.
QA_ENUM(GameFlag, None, TutorialFinished, AllAdsRemoved, InAppWasBought, CharactersOpened, OrdersRoomBought,
        FirstHardReceived, TutorialRunning, RateGameShowed, RateGameCompleted, ManagerIsBought, MarketerIsBought,
        StarterPackIsBought, FirstHardIsBought, ResearcherIsBought, OneTimeEventsOpened, WorkerIsBought,
        ResearchesOpened, CremationOpened, CryogenicOpened, DailyQuestOpened, VisitorBusOpened, ClickableTrashOpened,
        ServiceRoomsOpened, OfflineCorpsesOpened, AdOffersOpened, UIOpened, StartOffersOpened, LocationsOpened,
        EventLocationOpened, ManagerTutorialFinished, OpenWelcomeOfferEventLocation, EndedCorpsePointTutorial,
        IsInterstitialActive, IsOpenFirstHard, GrowthFundOpen, GrowthFundAllRewardCollected, SevenDayChallengeUnlocked,
        OpenTutorialTasks, EventLocationTutorialEnd);

} // namespace qa

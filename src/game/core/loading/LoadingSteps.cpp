#include "game/core/loading/LoadingSteps.h"

#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/CustomEventSystem.h"
#include "game/core/events/TimelineSystem.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/PlayTimeSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/events/location/EventLocationSystem.h"
#include "game/events/location/EventLocationTaskSystem.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/meta/wheel/WheelOfFortuneSystem.h"
#include "game/monetization/ads/InterstitialSystem.h"
#include "game/monetization/growthfund/GrowthFundSystem.h"
#include "game/monetization/offers/OffersFactory.h"
#include "game/monetization/piggybank/PiggyBankSystem.h"
#include "game/monetization/purchases/InAppSystem.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/progression/collections/CollectionFactory.h"
#include "game/progression/improvements/ImprovementsSystem.h"
#include "game/save/LevelRecords.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/corpses/CorpseFactory.h"
#include "platform/notifications/NotificationService.h"

namespace qa {

namespace {

constexpr int FramesAfterLoading = 6;
constexpr int FramesBeforePlay = 30;

} // namespace

void InitGameSystems::Start() {
    Resolve<TimelineSystem>().Init();
    Resolve<SaveSystem>().Init();
    Resolve<InAppSystem>().Init();
    Resolve<GameSystem>().Init();
    Resolve<CardsFactory>().Init();
    Resolve<BoostSystem>().Init();
    Resolve<TaskSystem>().Init();
    Resolve<InterstitialSystem>().Init();
    Resolve<OffersFactory>().Init();
    Resolve<TutorialSystem>().Init();
    Resolve<CorpseFactory>().Init();
    Resolve<LevelEventsFactory>().Init();
    Resolve<ImprovementsSystem>().Init();
    Resolve<CollectionFactory>().Init();
    Resolve<GameParamFactory>().Init();
    Resolve<EventLocationSystem>().Init();
    Resolve<EventLocationTaskSystem>().Init();
    Resolve<CustomEventSystem>().Init();
    Resolve<PiggyBankSystem>().Init();
    Resolve<GrowthFundSystem>().Init();
    Resolve<PlayTimeSystem>().Init();
    Resolve<WheelOfFortuneSystem>().Init();
    End();
}

void AndroidNotificationInit::Start() {
    // The game goes on without waiting for the player's answer.
    NotificationService& notifications = Resolve<NotificationService>();
    if (!notifications.HasPermission()) {
        notifications.RequestPermission();
    }
    End();
}

void SaveMainLoaderComponent::Start() {
    _save->LoadMainData();
    End();
}

void InitGameUI::Start() {
    _windows->InitWindows();
    _windows->InitGamePlayElements();
    _windows->UpdateLocalization();
    _uiFactory->Init();
    End();
}

void LevelLoaderComponent::Start() {
    _levels->OnLoadedLevel += {this, &LevelLoaderComponent::OnLoadedLevel};
    _levels->LoadLevel(_game->MapId());
}

void LevelLoaderComponent::OnLoadedLevel() {
    _levels->OnLoadedLevel -= {this, &LevelLoaderComponent::OnLoadedLevel};
    End();
}

void SaveGameLoaderComponent::Start() {
    _save->LoadGameData();
    _timeline->AddMissingDefaults();
    End();
}

void SaveLevelLoaderComponent::Start() {
    _save->EndSpawnLevel();
    End();
    OnSaveLevelLoaded();
}

void InitAfterLoadingComponent::Start() {
    EndAfterFrames(FramesAfterLoading);
}

void EndLoadingComponent::Start() {
    _uiFactory->UpdateBadges();
    Resolve<OffersFactory>().StartMainWindowOffers();
    EndAfterFrames(FramesBeforePlay);
}

void DestroyLevelComponent::Start() {
    _save->StartDestroyLevel();
    _levels->DestroyLevel();
    End();
}

void SetLevelParamComponent::Start() {
    const LevelInfoData level = _loading->LoadLevel();
    // First, because the windows ask the save where they are when they hear of the new value.
    _save->UpdateSaveLevel(level);
    _params->GetParam<GameSystem>(GameParamType::Level)->SetValue(static_cast<float>(level.Id));
    End();
}

void ResetGamedataComponent::Start() {
    _params->GetParam<GameSystem>(GameParamType::Soft)
        ->SetValue(static_cast<float>(_balance->DefaultBalance().StartSoft));
    for (const GameParamType type : {GameParamType::Tokens, GameParamType::AdTickets, GameParamType::Corpses}) {
        _params->GetParam<GameSystem>(type)->SetValue(0);
    }
    // What the location that was left still owes for the time away stays in its save, to be paid there.
    Resolve<CalculationComponent>().SetUnpaidEarnings({});
    Resolve<CardsFactory>().Clear();
    Resolve<TaskSystem>().RestartDailyQuests();
    Resolve<TaskSystem>().ClearTimeOffersConditions();
    _boosts->Clear();
    Resolve<ImprovementsSystem>().Clear();
    _timeline->Clear();
    _save->ClearData();
    EndAfterFrames(1);
}

void InitCorpseFactory::Start() {
    Resolve<CorpseFactory>().Init();
    End();
}

} // namespace qa

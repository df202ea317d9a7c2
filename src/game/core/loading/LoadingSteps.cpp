/*
 * Implements the steps that mostly hand over to other systems. A step does its work in `Start` and
 * then calls `End`, directly, after some frames or from an event, and the chain stands still until
 * it does. Steps that derive from `SystemsStep` first run the work that was added to them.
 */
#include "game/core/loading/LoadingSteps.h"

#include "game/core/events/TimelineSystem.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/save/SaveSystem.h"
#include "platform/notifications/NotificationService.h"

namespace qa {

namespace {

constexpr int FramesAfterLoading = 6;
constexpr int FramesBeforePlay = 30;

} // namespace

void SystemsStep::DoWork() const {
    // Work that throws stops the rest of the list, and the step does not reach its `End`.
    for (const std::function<void()>& work : _work) {
        work();
    }
}

void InitGameSystems::Start() {
    DoWork();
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
    DoWork();
    End();
}

void LevelLoaderComponent::Start() {
    // Subscribed before the call, because `LoadLevel` spawns at once when no level stands and
    // raises the event before it returns.
    _levels->OnLoadedLevel += {this, &LevelLoaderComponent::OnLoadedLevel};
    _levels->LoadLevel(_game->MapId());
}

void LevelLoaderComponent::OnLoadedLevel() {
    // The same object serves later chains, so a handler left behind would end the step twice on
    // the next load.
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
    // The next step has only been scheduled by now, so these handlers still run before it.
    OnSaveLevelLoaded();
}

void InitAfterLoadingComponent::Start() {
    EndAfterFrames(FramesAfterLoading);
}

void EndLoadingComponent::Start() {
    DoWork();
    // The loading screen stays up for these frames, as it is hidden only when this last step ends.
    EndAfterFrames(FramesBeforePlay);
}

void DestroyLevelComponent::Start() {
    _save->StartDestroyLevel();
    // Has to come before `End`: destroying the level drops all delayed calls, and `End` schedules
    // the next step with one.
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
    DoWork();
    EndAfterFrames(1);
}

void InitCorpseFactory::Start() {
    DoWork();
    End();
}

} // namespace qa

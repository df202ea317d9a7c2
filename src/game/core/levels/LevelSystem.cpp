/*
 * Replaces one location's level with another and reports the change. `LoadLevel` spawns at once
 * when nothing stands; otherwise it destroys the old level and leaves the spawning to a delayed
 * call, with `_nextLevel` carrying the id across the gap. Spawning looks up the template, reports
 * the start and only then raises `OnLoadedLevel` and `OnStartedLevel`, so listeners run with the
 * level active and `_currentLevel` set.
 */
#include "game/core/levels/LevelSystem.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/animation/Tweens.h"
#include "engine/scene/Templates.h"
#include "game/core/SceneData.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/levels/LevelRoot.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/core/timers/PlayTimeSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/save/SaveSystem.h"

namespace qa {

namespace {

constexpr int FramesBetweenLevels = 5;

} // namespace

std::string LevelSystem::TemplateOf(int id) {
    return fmt::format("{}{}", TemplatePrefix, id);
}

LevelView* LevelSystem::CurrentLevel() const {
    LevelRoot* level = _currentLevel;
    return level != nullptr ? &level->View() : nullptr;
}

LevelInfoData LevelSystem::CurrentLocation() const {
    return _saveSystem->GetCurrentLocation();
}

int LevelSystem::CurrentLevelId() const {
    return _currentLevel->Id();
}

void LevelSystem::LoadLevel(int id) {
    // Loading 1 and then 3 leaves `_oldLevel` at 0 the first time and at 1 the second. The 0 is
    // what keeps the first load from being reported as a change.
    _oldLevel = std::exchange(_nextLevel, id);
    if (_currentLevel == nullptr) {
        SpawnLevelPrefab();
    } else {
        DestroyLevel();
        // Scheduled only after `DestroyLevel`, which clears the delayed calls and would drop this
        // one too.
        InvokeSystem::StartExternalInvoke({this, &LevelSystem::SpawnLevelPrefab}, FramesBetweenLevels);
    }
}

void LevelSystem::DestroyLevel() {
    // Raised first, while the level still stands, so that listeners can still reach it.
    OnDestroyLevel();
    _tweens->CompleteAll();
    InvokeSystem::Clear();
    _currentLevel->GetNode().Destroy();
    _paramFactory->RemoveOrphans();
}

void LevelSystem::SpawnLevelPrefab() {
    int id = _nextLevel;
    if (!_templates->Has(TemplateOf(id))) {
        FallBackToFirstLevel();
        id = FirstLocation.Id;
    }
    Node& level = _templates->Instantiate(TemplateOf(id), &_root->GetNode());
    _currentLevel = level.Get<LevelRoot>();
    if (_currentLevel == nullptr) {
        throw std::runtime_error(fmt::format("{} has no LevelView on its root", TemplateOf(id)));
    }
    level.SetActive(true);

    ReportLevelStart();
    OnLoadedLevel();
    OnStartedLevel();
}

void LevelSystem::FallBackToFirstLevel() {
    _appEventProvider->ReportError(
        "LevelSystem", "SpawnLevelPrefab",
        fmt::format("(0001) Level with index {} not found будет загружен 1 левел", _nextLevel));
    // The saves that load next must be those of the level that is really spawned, or they would overwrite them.
    _saveSystem->UpdateSaveLevel(FirstLocation);
    _paramFactory->GetParam<GameSystem>(GameParamType::Level)->SetValue(FirstLocation.Id);
}

void LevelSystem::ReportLevelStart() {
    AppEventProvider& events = *_appEventProvider;
    const std::string& name = _currentLevel->LevelName();
    const GameParam* counter = _paramFactory->GetParam<PlayTimeSystem>(GameParamType::Counter);
    events.TriggerEvent(AppEventType::Analytics, GameEvents::LevelStart,
                        {_currentLevel->Id(), name, counter != nullptr ? counter->Value() : 1.0F});
    // `LevelChanged` carries the location left, the one entered and the highest main one reached.
    if (_oldLevel != 0) {
        events.TriggerEvent(AppEventType::Analytics, GameEvents::LevelChanged,
                            {_oldLevel, _nextLevel, HighestMainLocation()});
    }
    if (!_saveSystem->HasVisitedLevel(_nextLevel)) {
        events.TriggerEvent(AppEventType::Tasks, GameEvents::LevelFirstVisit, {_nextLevel, name});
        events.TriggerEvent(AppEventType::Analytics, GameEvents::LevelFirstVisit, {_nextLevel, name});
    }
}

int LevelSystem::HighestMainLocation() const {
    // The search starts from the location being entered, whatever its type. Entering 2 after
    // visits to main locations 1 and 4 gives 4, and a visited event location 9 would not count.
    int highest = _nextLevel;
    for (const LevelInfoData& visited : _saveSystem->GetVisitedLevels()) {
        if (visited.Type == LevelType::Main) {
            highest = std::max(highest, visited.Id);
        }
    }
    return highest;
}

} // namespace qa

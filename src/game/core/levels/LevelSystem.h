#pragma once

#include <string>
#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/save/LevelInfoData.h"

namespace qa {

class AppEventProvider;
class GameParamFactory;
class LevelRoot;
class LevelView;
class SaveSystem;
class SceneData;
class Templates;
class Tweens;

/// Spawns and destroys the level of a location. At most one exists.
class LevelSystem : public Object {
public:
    static constexpr std::string_view TemplatePrefix = "Levels/Level ";

    /// The id of a location's template.
    static std::string TemplateOf(int id);

    /// Spawns the location's level, a few frames later if another has to go first. Falls back to the first location
    /// when there is no such template.
    void LoadLevel(int id);
    /// Also completes every tween and drops every delayed call.
    void DestroyLevel();

    /// Null between levels.
    LevelView* CurrentLevel() const;
    /// Where the player is, also while that location's level is still to come.
    LevelInfoData CurrentLocation() const;
    bool IsInEventLocation() const { return CurrentLocation().Type == LevelType::LongTimeEvent; }
    /// The id of the location whose level stands. There must be one.
    int CurrentLevelId() const;

    /// `GameInstaller` says who listens to these, and in which order.
    Event<> OnLoadedLevel;
    Event<> OnStartedLevel;
    Event<> OnDestroyLevel;

private:
    void SpawnLevelPrefab();
    void FallBackToFirstLevel();
    void ReportLevelStart();
    int HighestMainLocation() const;

    Inject<AppEventProvider> _appEventProvider;
    Inject<GameParamFactory> _paramFactory;
    Inject<SaveSystem> _saveSystem;
    Inject<SceneData> _root;
    Inject<Templates> _templates;
    Inject<Tweens> _tweens;

    Handle<LevelRoot> _currentLevel;
    int _oldLevel = 0;
    int _nextLevel = 0;
};

} // namespace qa

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "engine/object/Object.h"
#include "game/data/ITickableSystem.h"
#include "game/save/GameData.h"
#include "game/save/LevelData.h"
#include "game/save/MainData.h"
#include "platform/DateTime.h"

namespace qa {

class Device;
class Files;
struct NamedText;
class Preferences;
class ProjectSettings;
class WallClock;

/// Keeps the game in three kinds of file: one for the player, one for each kind of location and one for each location.
/// It also knows where the player is.
class SaveSystem : public Object, public ITickableSystem {
public:
    /// Seconds of play between two automatic saves.
    static constexpr float SAVE_TIME = 3;

    void Init();
    void Tick(float deltaTime) override;

    /// Saves, unless the game has not loaded yet, is between two levels or a tutorial holds saving off. Never waits for
    /// the disk.
    /// Inside a `SaveBatch` the save waits for the batch's end.
    void SaveAll();
    /// No save is made while `holds` says so: before the game has loaded, or during a step of the tutorial that must
    /// not be kept. Asked in the order they were added.
    void HoldSavingWhile(std::function<bool()> holds) { _holds.push_back(std::move(holds)); }
    /// The last save of the level that is about to go. Nothing is saved from now until `EndSpawnLevel`.
    void StartDestroyLevel();

    void LoadMainData();
    void LoadGameData();
    /// Applies the level's file to the level that has just been spawned, and allows saving.
    void EndSpawnLevel();
    /// Forgets the records of the location that was left.
    void ClearData();

    /// A level stands with its file applied, so that what it holds may be written.
    bool LevelStands() const { return !_isLevelDestroyed; }
    /// Whether the last level load found a save.
    bool IsSave() const { return _isSave; }
    /// Of the last write or, after a level load, of the file that was loaded.
    DateTime SaveTime() const { return _saveTime; }
    /// When the last run ended, if that was in an event location; otherwise the earliest date.
    DateTime EventQuitTime() const { return _eventQuitTime; }

    /// Makes `level` the current location.
    void UpdateSaveLevel(LevelInfoData level) { _mainData.AddCurrentLevel(level); }
    LevelInfoData GetCurrentLocation() const { return _mainData.CurrentLevel(); }
    /// At most one of each kind, the current one last.
    const std::vector<LevelInfoData>& GetCurrentLocations() const { return _mainData.CurrentLevels; }
    const std::vector<LevelInfoData>& GetVisitedLevels() const { return _mainData.VisitedLevels; }
    /// Of either kind.
    bool HasVisitedLevel(int id) const;

    /// Deletes the save files and the preferences. The state in hand stays, and the next save writes it again.
    void DeleteSave();
    /// The same; with `isNeedCloseGame` nothing more is saved and the app closes.
    static void DeleteSaveStatic(bool isNeedCloseGame);
    void DeleteEventLevelData(int levelId);

    /// Every file has been handed to the disk.
    Event<> Saved;

private:
    friend class SaveBatch;

    void SaveAllData();
    void LoadLevelData();
    void Wipe();
    /// Adds the record's text to `files`; a record that cannot be gathered is logged and left out.
    template <class Record>
    static void AddFile(std::vector<NamedText>& files, std::string name, Record& record, std::string_view what);
    /// False, with the record untouched, for a file that cannot be read: that one is reported and set aside.
    template <class Record>
    bool ReadFile(std::string_view name, Record& record, const LoadSteps& steps, std::string_view what);
    /// Whether the file is there to be read. With `ClearSaves` it never is: finding one wipes the save.
    bool IsToBeRead(std::string_view name);
    bool IsHeld() const;

    Inject<Device> _device;
    Inject<Files> _files;
    Inject<Preferences> _preferences;
    Inject<ProjectSettings> _settings;
    Inject<WallClock> _clock;

    MainData _mainData;
    GameData _gameData;
    LevelData _levelData;
    DateTime _saveTime;
    DateTime _eventQuitTime;
    float _saveTimer = 0;
    bool _isSave = false;
    bool _isNoSave = false;
    bool _isLevelDestroyed = true;
    int _batches = 0;
    std::vector<std::function<bool()>> _holds;
    bool _isSaveAwaitingBatch = false;
};

/// Changes that must reach the files together, such as a reward and the mark that it was taken: the saves asked for
/// while one lives are made once, when the outermost ends, so that no file ever holds one change without the other.
class SaveBatch {
public:
    explicit SaveBatch(SaveSystem& save);
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

private:
    SaveSystem* _save;
};

} // namespace qa

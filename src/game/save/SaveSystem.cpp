#include "game/save/SaveSystem.h"

#include <algorithm>
#include <utility>

#include "engine/object/Log.h"
#include "engine/object/Strings.h"
#include "game/data/CollectionExtensions.h"
#include "game/data/ProjectSettings.h"
#include "game/save/LoadSteps.h"
#include "game/save/SaveJson.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"

namespace qa {

namespace {

constexpr std::string_view MainFile = "main";

std::string GameFile(LevelType kind) {
    return "game_" + ToLower(EnumName(kind));
}

std::string LevelFile(LevelInfoData level) {
    return fmt::format("level_{}{}", level.Type == LevelType::Main ? "main_" : "lte_", level.Id);
}

/// Throws when the file could not be read.
std::string TextOf(FileText file) {
    if (file.status != FileText::Status::Read) {
        throw std::runtime_error(file.status == FileText::Status::Missing ? "The file is missing" : file.problem);
    }
    return std::move(file.text);
}

/// The record that a file's keys are read into.
template <class Record>
Record BlankRecord() {
    Record record;
    if constexpr (std::is_same_v<Record, MainData>) {
        // A new game is of the current version, but a file is of none unless it says so.
        record.SaveVersion = 0;
    }
    return record;
}

/// The earliest date for a file that does not tell. What is wrong with it is reported when its location is entered.
DateTime SaveTimeIn(FileText levelFile) {
    LevelData level;
    std::vector<std::string> mended;
    try {
        FromJson(TextOf(std::move(levelFile)), level, mended);
    } catch (const std::exception&) {
        return {};
    }
    return DateTime::Parse(level.TimeStr).value_or(DateTime());
}

} // namespace

void SaveSystem::Init() {
    _mainData = {};
    ClearData();
}

void SaveSystem::ClearData() {
    _gameData = {};
    _levelData = {};
}

bool SaveSystem::HasVisitedLevel(int id) const {
    return FindBy(_mainData.VisitedLevels, &LevelInfoData::Id, id) != nullptr;
}

void SaveSystem::Tick(float deltaTime) {
    _saveTimer += deltaTime;
    if (_saveTimer >= SAVE_TIME) {
        SaveAll();
    }
}

void SaveSystem::SaveAll() {
    if (_batches > 0) {
        _isSaveAwaitingBatch = true;
        return;
    }
    _saveTimer = 0;
    if (!_isNoSave && !_isLevelDestroyed && !IsHeld()) {
        SaveAllData();
    }
}

bool SaveSystem::IsHeld() const {
    return std::ranges::any_of(_holds, [](const std::function<bool()>& holds) { return holds(); });
}

SaveBatch::SaveBatch(SaveSystem& save) : _save(&save) {
    ++_save->_batches;
}

SaveBatch::~SaveBatch() {
    if (--_save->_batches == 0 && std::exchange(_save->_isSaveAwaitingBatch, false)) {
        _save->SaveAll();
    }
}

void SaveSystem::StartDestroyLevel() {
    if (!_isLevelDestroyed) {
        SaveAllData();
        _isLevelDestroyed = true;
    }
}

void SaveSystem::SaveAllData() {
    Log::Info("SaveAllData");
    // The time away is counted from here. A clock set back and then forward again would count the time up to the
    // earlier save twice, so the save time never goes back.
    _saveTime = std::max(_saveTime, _clock->Now());
    // The main record goes first: it notes the level on screen, after which the other two files are named.
    std::vector<NamedText> files;
    AddFile(files, std::string(MainFile), _mainData, "SaveMainData");
    AddFile(files, GameFile(GetCurrentLocation().Type), _gameData, "SaveGameData");
    AddFile(files, LevelFile(GetCurrentLocation()), _levelData, "SaveLevelData");
    // What one file says was paid and another says is owed must land together.
    _files->WriteTogether(std::move(files));
    Saved();
}

template <class Record>
void SaveSystem::AddFile(std::vector<NamedText>& files, std::string name, Record& record, std::string_view what) {
    try {
        record.CollectData();
        files.push_back({std::move(name), ToJson(record)});
    } catch (const std::exception& exception) {
        Log::Error("WriteAllTextAsync Warning. {}: {}", what, exception.what());
    }
}

void SaveSystem::LoadMainData() {
    if (!IsToBeRead(GameFile(LevelType::Main)) && !IsToBeRead(LevelFile(FirstLocation))) {
        return;
    }
    const LoadSteps steps("LoadMainData");
    ReadFile(MainFile, _mainData, steps, "main data");
    if (GetCurrentLocation().Type == LevelType::LongTimeEvent) {
        _eventQuitTime = SaveTimeIn(_files->Read(LevelFile(GetCurrentLocation())));
    }
    _mainData.Load(steps);
}

void SaveSystem::LoadGameData() {
    // The wheel has a record without a file too.
    _gameData.LoadDataFortune();
    const std::string name = GameFile(GetCurrentLocation().Type);
    if (!IsToBeRead(name)) {
        return;
    }
    const LoadSteps steps("LoadGameData");
    const bool upgrade = _mainData.NeedsUpgrade();
    // The game file of a save without a version is of no use, and the upgrade's gifts take its place.
    if (upgrade || ReadFile(name, _gameData, steps, "game data")) {
        _gameData.Load(steps, upgrade);
    }
}

void SaveSystem::EndSpawnLevel() {
    LoadLevelData();
    _isLevelDestroyed = false;
}

void SaveSystem::LoadLevelData() {
    const std::string name = LevelFile(GetCurrentLocation());
    const LoadSteps steps("LoadLevelData", " data");
    _isSave = false;
    if (!IsToBeRead(name) || !ReadFile(name, _levelData, steps, "game data")) {
        return;
    }
    _levelData.Load(steps);
    const std::optional<DateTime> saveTime = DateTime::Parse(_levelData.TimeStr);
    if (!saveTime) {
        steps.Report("SaveTime data", "The text is not a date");
    }
    _saveTime = saveTime.value_or(_clock->Now());
    _isSave = true;
}

bool SaveSystem::IsToBeRead(std::string_view name) {
    const bool exists = _files->Exists(name);
    if (exists && _settings->ClearSaves) {
        DeleteSave();
        return false;
    }
    return exists;
}

template <class Record>
bool SaveSystem::ReadFile(std::string_view name, Record& record, const LoadSteps& steps, std::string_view what) {
    auto parsed = BlankRecord<Record>();
    std::vector<std::string> mended;
    try {
        const std::string text = TextOf(_files->Read(name));
        if (_settings->IsShowDebugLogAnalytic) {
            Log::Info("<color=green>SAVE {} : {}</color>", steps.Method(), text);
        }
        FromJson(text, parsed, mended);
    } catch (const std::exception& exception) {
        steps.Report(what, fmt::format("{}: {}", name, exception.what()));
        _files->SetAside(name);
        return false;
    }
    if (!mended.empty()) {
        steps.Report(what, fmt::format("{}: {} (values mended: {})", name, mended.front(), mended.size()));
    }
    record = std::move(parsed);
    return true;
}

void SaveSystem::DeleteSave() {
    _saveTime = _clock->Now();
    Wipe();
}

void SaveSystem::DeleteSaveStatic(bool isNeedCloseGame) {
    auto& self = Resolve<SaveSystem>();
    self.Wipe();
    if (isNeedCloseGame) {
        self._isNoSave = true;
        self._device->RequestQuit();
    }
}

void SaveSystem::Wipe() {
    _preferences->DeleteAll();
    MainData stored;
    if (!_files->Exists(MainFile)) {
        Log::Warning("Save not found");
    } else {
        try {
            std::vector<std::string> mended;
            FromJson(TextOf(_files->Read(MainFile)), stored, mended);
        } catch (const std::exception& exception) {
            Log::Warning("DeleteSaveStatic ERROR {}", exception.what());
        }
    }
    _files->Delete(MainFile);
    _files->Delete(GameFile(LevelType::Main));
    _files->Delete(GameFile(LevelType::LongTimeEvent));
    for (const LevelInfoData level : stored.VisitedLevels) {
        _files->Delete(LevelFile(level));
    }
}

void SaveSystem::DeleteEventLevelData(int levelId) {
    _files->Delete(GameFile(LevelType::LongTimeEvent));
    _files->Delete(LevelFile({levelId, LevelType::LongTimeEvent}));
}

} // namespace qa

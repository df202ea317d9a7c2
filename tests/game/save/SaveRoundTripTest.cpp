#include <algorithm>
#include <filesystem>
#include <map>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/content/Element.h"
#include "game/core/flags/GameFlags.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/save/SaveSystem.h"
#include "support/GameTest.h"
#include "support/TestFiles.h"

namespace qa {
namespace {

using testing::IsEmpty;

/// The save files in the data folder, by name.
std::map<std::string, nlohmann::json> SavedState(FolderFiles& files) {
    files.Flush();
    std::map<std::string, nlohmann::json> state;
    for (const auto& entry : std::filesystem::directory_iterator(files.Folder())) {
        const std::string name = entry.path().filename().string();
        if (name == "main" || name.starts_with("game_") || name.starts_with("level_")) {
            state[name] = nlohmann::json::parse(files.Read(name).text);
        }
    }
    return state;
}

/// Where two saves of the same moment differ. The seconds that a launch takes may run a timer on a little and bring in
/// some cash, the welcome offer that greets each launch is noted as shown, a launch takes the new mark off the items
/// that are already at work, and it lets a running time offer be shown again at once, or for the first time when it
/// had not been seen. Strictly, only the timers may run on, and every other number must stay as it was.
void Differences(const nlohmann::json& before, const nlohmann::json& after, const std::string& path,
                 std::vector<std::string>& found, bool strict = false) {
    constexpr double LaunchSeconds = 5;
    constexpr double LaunchIncome = 0.02;
    if (path.ends_with("_analyticEvents") && after.is_array() && before.size() <= after.size() &&
        std::equal(before.begin(), before.end(), after.begin())) {
        return;
    }
    if (path.ends_with("Soft.Value") && after.is_number() && after.get<double>() >= before.get<double>() &&
        after.get<double>() <= before.get<double>() * (1 + LaunchIncome) + 100) {
        return;
    }
    if (path.ends_with("IsNew") && before == true && after == false) {
        return;
    }
    if (path.ends_with("TimeLastShow") && after == 0) {
        return;
    }
    if (path.ends_with("IsFirstShow") && before == true && after == false) {
        return;
    }
    if (before.is_object() && after.is_object()) {
        for (const auto& [key, value] : before.items()) {
            if (!after.contains(key)) {
                found.push_back(fmt::format("{}.{} is gone", path, key));
            } else if (key != "TimeStr" && key != "_playtime" && key != "_alltime") {
                Differences(value, after.at(key), fmt::format("{}.{}", path, key), found, strict);
            }
        }
    } else if (before.is_array() && after.is_array()) {
        if (before.size() != after.size()) {
            found.push_back(fmt::format("{}: {} became {}", path, before.dump(), after.dump()));
            return;
        }
        for (std::size_t i = 0; i < before.size(); ++i) {
            Differences(before[i], after[i], fmt::format("{}[{}]", path, i), found, strict);
        }
    } else if (before.is_number() && after.is_number()) {
        const double was = before.get<double>();
        const bool timer = path.ends_with(".Current") || path.ends_with(".LeftDuration") || path.ends_with(".Time") ||
                           path.ends_with(".BuildingTimerValue");
        const double allowed = !strict ? std::max(LaunchSeconds, std::abs(was) * 1e-3) : timer ? LaunchSeconds : 0;
        if (std::abs(after.get<double>() - was) > allowed) {
            found.push_back(fmt::format("{}: {} became {}", path, before.dump(), after.dump()));
        }
    } else if (before != after) {
        found.push_back(fmt::format("{}: {} became {}", path, before.dump(), after.dump()));
    }
}

/// Where the keys of two saves of the same moment stand in another order, or differ.
void KeyOrder(const nlohmann::ordered_json& before, const nlohmann::ordered_json& after, const std::string& path,
              std::vector<std::string>& found) {
    if (before.is_object() && after.is_object()) {
        std::vector<std::string> was;
        std::vector<std::string> is;
        for (const auto& [key, value] : before.items()) {
            was.push_back(key);
        }
        for (const auto& [key, value] : after.items()) {
            is.push_back(key);
        }
        if (was != is) {
            found.push_back(fmt::format("{}: keys {} became {}", path, fmt::join(was, ","), fmt::join(is, ",")));
            return;
        }
        for (const auto& [key, value] : before.items()) {
            KeyOrder(value, after.at(key), fmt::format("{}.{}", path, key), found);
        }
    } else if (before.is_array() && after.is_array() && before.size() == after.size()) {
        for (std::size_t i = 0; i < before.size(); ++i) {
            KeyOrder(before[i], after[i], fmt::format("{}[{}]", path, i), found);
        }
    }
}

/// The latest moment a level file was written at, from the saves in a folder.
DateTime LatestSave(const std::filesystem::path& folder) {
    DateTime latest;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("level_")) {
            const auto level = nlohmann::json::parse(ReadContentFile(entry.path()));
            latest = std::max(latest, DateTime::Parse(level.at("TimeStr").get<std::string>()).value());
        }
    }
    return latest;
}

class SaveRoundTripTest : public GameTest {};

// Games saved by an earlier build of this game, at moments a player reaches: after the opening, after an hour, in the
// second location, after three days of short sessions, and left in the event town. Each must load and be written back
// as it was, key for key, in the same order. A game left in the town starts again at home, which was left a while
// before and is paid for the time since: there the values of the town's own files are compared, and the keys of all.
TEST_F(SaveRoundTripTest, SavesOfAnEarlierBuildComeBackKeyForKey) {
    const std::filesystem::path saves = SourceFolder() / "tests/game/save/saves";
    for (const std::string moment : {"opening", "hour", "second", "days", "town"}) {
        SCOPED_TRACE(moment);
        Quit();
        const std::filesystem::path folder = GetFiles().Folder();
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::filesystem::remove_all(entry.path());
        }
        std::map<std::string, nlohmann::ordered_json> before;
        for (const auto& entry : std::filesystem::directory_iterator(saves / moment)) {
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
            before[entry.path().filename().string()] = nlohmann::ordered_json::parse(ReadContentFile(entry.path()));
        }
        GetClock().Set(LatestSave(folder).AddSeconds(1));
        Set("SkipTutorial", "false");
        Launch();
        PlayUntilLoaded();
        Resolve<SaveSystem>().SaveAll();
        GetFiles().Flush();

        std::vector<std::string> found;
        for (const auto& [name, record] : before) {
            const auto after = nlohmann::ordered_json::parse(GetFiles().Read(name).text);
            KeyOrder(record, after, name, found);
            if (moment != "town" || name.ends_with("_lte_100") || name.ends_with("_longtimeevent")) {
                Differences(nlohmann::json(record), nlohmann::json(after), name, found, true);
            }
        }
        EXPECT_THAT(found, IsEmpty());
    }
}

TEST_F(SaveRoundTripTest, AGameSavedAtAnyMomentComesBackWhole) {
    Set("SkipTutorial", "false");
    Start();
    int compared = 0;
    for (int moment = 0; moment < 6; ++moment) {
        SCOPED_TRACE(moment);
        RunScript("autoplay 240");
        // A start always comes back to a main location, so a game left in the event's town comes back elsewhere; and
        // it begins at once a tutorial that waited in the queue for its turn.
        if (Resolve<GameFlags>().Has(GameFlag::TutorialRunning) || !Resolve<TutorialSystem>().GetData().empty() ||
            Resolve<SaveSystem>().GetCurrentLocation().Type == LevelType::LongTimeEvent) {
            continue;
        }
        ++compared;
        Resolve<SaveSystem>().SaveAll();
        const auto before = SavedState(GetFiles());
        KillAndRestart();
        PlayUntilLoaded();
        Resolve<SaveSystem>().SaveAll();
        const auto after = SavedState(GetFiles());

        std::vector<std::string> found;
        for (const auto& [name, record] : before) {
            if (!after.contains(name)) {
                found.push_back(name + " is gone");
            } else {
                Differences(record, after.at(name), name, found);
            }
        }
        EXPECT_THAT(found, IsEmpty());
    }
    EXPECT_GE(compared, 3) << "moments left out leave too little compared";
}

} // namespace
} // namespace qa

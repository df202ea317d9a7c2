/*
 * Plays a text script against the simulated app, one step a line. `Run` reads the lines and adds
 * the place to any failure, and `RunStep` splits a line into words, finds the step in a table,
 * checks the number of words and calls its method. State passes from step to step through the
 * members: steps that measure or report leave their result behind for a later `stats` or `expect`,
 * so the order of lines in a script matters. Failure is told by exceptions, and the first one ends
 * the script.
 */
#include "playtest/ScriptRunner.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "game/core/SceneData.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/events/map/MapEventPointView.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/camera/GameCamera.h"
#include "playtest/Dump.h"
#include "playtest/Guide.h"
#include "playtest/KillSweep.h"
#include "playtest/Layout.h"
#include "playtest/Sessions.h"
#include "playtest/Sheet.h"
#include "playtest/SimulatedApp.h"
#include "playtest/WindowOpenings.h"
#include "playtest/autoplay/Autoplay.h"

namespace qa {

namespace {

constexpr double DefaultPatienceSeconds = 30;
// Keeps numbers well within what a 64-bit integer holds, as some of them are turned into counts.
constexpr double LargestNumber = 1e12;

/// Double quotes keep a word with spaces together.
std::vector<std::string> SplitQuoted(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // Skipping the spaces first lets trailing ones end the loop instead of counting as a word that
    // could not be read.
    for (std::string word; !(stream >> std::ws).eof();) {
        // Without a leading quotation mark this reads an ordinary word. Within quotes a backslash
        // keeps the next character as it is, so a quoted word can itself hold a quotation mark.
        // The read fails when the closing mark is missing.
        if (!(stream >> std::quoted(word))) {
            throw std::runtime_error("a quotation mark is missing");
        }
        words.push_back(word);
    }
    return words;
}

double Number(const std::string& word) {
    const std::optional<double> number = ParseDouble(word);
    if (!number || std::abs(*number) > LargestNumber) {
        throw std::runtime_error(fmt::format("\"{}\" is not a usable number", word));
    }
    return *number;
}

// For durations, counts and factors. `away`, `restart` and `kill` use `Number` instead, which lets
// a negative value through.
double Amount(const std::string& word) {
    const double amount = Number(word);
    if (amount < 0) {
        throw std::runtime_error(fmt::format("{} is negative", word));
    }
    return amount;
}

Vec2 Point(const std::string& x, const std::string& y) {
    return {Number(x), Number(y)};
}

} // namespace

// The monkey lives as long as the runner and is seeded once, so a second `monkey` step goes on
// with the random sequence and does not repeat the first.
ScriptRunner::ScriptRunner(SimulatedApp& app, std::ostream& output)
    : _app(&app), _output(&output), _monkey(app, app.Options().game.seed), _saves(app), _met(app) {}

void ScriptRunner::Run(std::istream& script, std::string_view name) {
    _line = 0;
    for (std::string text; std::getline(script, text);) {
        // Counted before blank lines and remarks are skipped, so that the number in a message
        // matches the script.
        ++_line;
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        try {
            RunStep(line);
        } catch (const std::exception& failure) {
            // A bare `tap` on the third line of "a.txt" is reported as "a.txt:3: tap: tap takes
            // PATH, or X Y".
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", name, CurrentLine(), line, failure.what()));
        }
    }
}

void ScriptRunner::RunStep(std::string_view line) {
    struct Step {
        std::string_view name;
        std::string_view form;
        std::size_t fewestWords;
        std::size_t mostWords;
        void (ScriptRunner::*run)(const Words&);
    };
    // The two counts leave out the step's name, and must agree with the words that its method
    // reads: a method may use an index below the fewest without looking, and must check the size
    // for any other. The form is what the error message shows.
    static constexpr auto Steps = std::to_array<Step>({
        {"wait", "SECONDS", 1, 1, &ScriptRunner::Wait},
        {"wait-for", "PATH [SECONDS]", 1, 2, &ScriptRunner::WaitFor},
        {"tap", "PATH, or X Y", 1, 2, &ScriptRunner::Tap},
        {"drag", "X Y X Y", 4, 4, &ScriptRunner::Drag},
        {"pinch", "FACTOR", 1, 1, &ScriptRunner::Pinch},
        {"key", "NAME", 1, 1, &ScriptRunner::PressKey},
        {"away", "SECONDS", 1, 1, &ScriptRunner::Away},
        {"restart", "[SECONDS]", 0, 1, &ScriptRunner::Restart},
        {"kill", "[SECONDS]", 0, 1, &ScriptRunner::Kill},
        {"autoplay", "SECONDS [TIP-DELAY]", 1, 2, &ScriptRunner::RunAutoplay},
        {"guide", "SECONDS", 1, 1, &ScriptRunner::RunGuide},
        {"monkey", "STEPS", 1, 1, &ScriptRunner::RunMonkey},
        {"sweep", "KILLS SECONDS [TIP-DELAY]", 2, 3, &ScriptRunner::RunSweep},
        {"sessions", "DAYS [TIP-DELAY]", 1, 2, &ScriptRunner::RunSessions},
        {"met", "nothing", 0, 0, &ScriptRunner::PrintMet},
        {"expect", "NAME OP VALUE", 3, 3, &ScriptRunner::Check},
        {"dump", "nothing", 0, 0, &ScriptRunner::PrintDump},
        {"stats", "nothing", 0, 0, &ScriptRunner::PrintStats},
        {"screenshot", "FILE.png", 1, 1, &ScriptRunner::SaveScreenshot},
        {"event", "NAME", 1, 1, &ScriptRunner::ForceEvent},
        {"open", "WINDOW", 1, 1, &ScriptRunner::OpenWindow},
        {"close", "nothing", 0, 0, &ScriptRunner::CloseWindows},
        {"layout", "[WINDOW]", 0, 1, &ScriptRunner::PrintLayout},
        {"sheet", "[FOLDER]", 0, 1, &ScriptRunner::RunSheet},
    });

    // `Run` passes no empty line, so there is at least one word and `front` is valid.
    Words words = SplitQuoted(line);
    const auto* step = std::ranges::find(Steps, words.front(), &Step::name);
    if (step == Steps.end()) {
        throw std::runtime_error("there is no such step");
    }
    // From here on the first word is the step's first argument.
    words.erase(words.begin());
    if (words.size() < step->fewestWords || words.size() > step->mostWords) {
        throw std::runtime_error(fmt::format("{} takes {}", step->name, step->form));
    }
    // The ledger is brought up to date on both sides of the step, each time only if the game is
    // running, because a step may close or launch it. A step that throws skips the second call.
    if (_app->IsRunning()) {
        _ledger.Follow();
    }
    (this->*step->run)(words);
    if (_app->IsRunning()) {
        _ledger.Follow();
    }
}

void ScriptRunner::Wait(const Words& words) {
    // Must come before the play: it starts the longest span again, so that what is copied below
    // belongs to this wait and not to earlier steps.
    _saves.StartStretch();
    _lastWait = TimeSteps(*_app, StepsIn(Amount(words[0])));
    _lastUnsaved = _saves.Longest();
}

void ScriptRunner::WaitFor(const Words& words) {
    _app->WaitFor(words[0], words.size() > 1 ? Amount(words[1]) : DefaultPatienceSeconds);
}

void ScriptRunner::Tap(const Words& words) {
    // One word is a path, to be quoted if it holds spaces; two are coordinates.
    if (words.size() == 1) {
        _app->Tap(words[0]);
    } else {
        _app->Tap(Point(words[0], words[1]));
    }
}

void ScriptRunner::Drag(const Words& words) {
    _app->Drag(Point(words[0], words[1]), Point(words[2], words[3]));
}

void ScriptRunner::Pinch(const Words& words) {
    _app->Pinch(static_cast<float>(Amount(words[0])));
}

void ScriptRunner::PressKey(const Words& words) {
    _app->PressKey(words[0]);
}

void ScriptRunner::Away(const Words& words) {
    _app->Away(Number(words[0]));
}

void ScriptRunner::Restart(const Words& words) {
    _app->Restart(words.empty() ? 0 : Number(words[0]));
}

void ScriptRunner::Kill(const Words& words) {
    _app->KillAndRestart(words.empty() ? 0 : Number(words[0]));
}

void ScriptRunner::RunAutoplay(const Words& words) {
    _saves.StartStretch();
    // The delay is 0 unless given. The record of town visits belongs to the runner, so several
    // `autoplay` steps in one script share it.
    const AutoplayOptions options{.tipDelay = words.size() > 1 ? Amount(words[1]) : 0,
                                  .seed = _app->Options().game.seed,
                                  .townVisits = &_townVisits};
    *_output << Autoplay(*_app, Amount(words[0]), options) << std::endl;
    // `autoplay` prints its result without keeping it as the last report, so an `expect` after it
    // still reads the report of an earlier step.
    _lastUnsaved = _saves.Longest();
}

void ScriptRunner::RunGuide(const Words& words) {
    _saves.StartStretch();
    // Kept as well as printed, so that `expect` can check its entries.
    _lastReport = Guide(*_app, Amount(words[0]));
    *_output << _lastReport << std::endl;
    _lastUnsaved = _saves.Longest();
}

void ScriptRunner::RunMonkey(const Words& words) {
    for (std::int64_t left = ToInt64(Amount(words[0])); left > 0; --left) {
        _monkey.Act();
    }
}

void ScriptRunner::RunSweep(const Words& words) {
    const double kills = Amount(words[0]);
    // The report replaces the last one only once the sweep has returned; if it throws, the earlier
    // report stays.
    _lastReport = KillSweep(*_app, {.kills = static_cast<int>(ToInt64(kills)),
                                    .seconds = Amount(words[1]),
                                    .tipDelay = words.size() > 2 ? Amount(words[2]) : 0,
                                    .seed = _app->Options().game.seed});
    *_output << _lastReport << std::endl;
}

void ScriptRunner::RunSessions(const Words& words) {
    _lastReport = PlaySessions(*_app, {.days = static_cast<int>(ToInt64(Amount(words[0]))),
                                       .tipDelay = words.size() > 1 ? Amount(words[1]) : 0,
                                       .seed = _app->Options().game.seed});
    *_output << _lastReport << std::endl;
}

void ScriptRunner::PrintMet(const Words& /*words*/) {
    // An indent of -1 puts the whole report on one line. The `replace` handler swaps bytes that
    // are not valid UTF-8 for a replacement character, where the default would throw.
    _lastReport =
        nlohmann::ordered_json{
            {"met", _met.ToJson()}, {"left_behind", _met.LeftBehind()}, {"arrivals", _met.Arrivals()}}
            .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    *_output << _lastReport << std::endl;
}

void ScriptRunner::Check(const Words& words) {
    // The last report is asked first, and the running game only if that returns false. A report is
    // a snapshot: to check new figures, the step that prints them must run again.
    if (!ExpectInReport(_lastReport, words[0], words[1], words[2])) {
        Expect(_app->GetGame(), words[0], words[1], words[2]);
    }
}

void ScriptRunner::PrintDump(const Words& /*words*/) {
    *_output << Dump(_app->GetGame()) << std::endl;
}

void ScriptRunner::PrintStats(const Words& /*words*/) {
    const FrameStats& frame = _app->LastFrame();
    const GameReport game = _app->GetGame().Describe();
    // Doubled braces stand for single ones in the format. The figures differ in age: the step
    // times and stuck walkers are from the last `wait`, the unsaved spans from the last `wait`,
    // `autoplay` or `guide`, and the rest is read now. After a `wait` and then a `guide`, the two
    // groups therefore describe different stretches of play.
    _lastReport = fmt::format(R"({{"step_us":{:.1f},"step_us_p99":{:.1f},"characters":{},)"
                              R"("draw_calls":{},"triangles":{},"rss_mb":{:.1f},)"
                              R"("stuck":{},"delivered":{},"buried":{},"served":{},"in_home":{},"lost":{},)"
                              R"("unsaved_s":{:.1f},"unsaved_in_tutorial_s":{:.1f},"unsaved_tutorial":{},)"
                              R"("unsaved_outside_tutorial_s":{:.1f},)"
                              R"("nodes":{},"timers":{},"delayed_calls":{},"handlers":{}}})",
                              _lastWait.mean, _lastWait.percentile99, game.characters, frame.drawCalls, frame.triangles,
                              ResidentMegabytes(), _lastWait.stuckWalkers, _ledger.Delivered(), _ledger.Buried(),
                              _ledger.Served(), _ledger.InHome(), _ledger.Lost(), _lastUnsaved.any,
                              _lastUnsaved.inTutorial, _lastUnsaved.tutorial, _lastUnsaved.outsideTutorial, game.nodes,
                              game.timers, game.delayedCalls, game.handlers);
    *_output << _lastReport << std::endl;
}

void ScriptRunner::SaveScreenshot(const Words& words) {
    _app->Screenshot().SavePng(words[0]);
}

void ScriptRunner::ForceEvent(const Words& words) {
    // Asked first, because the lookups below need the objects of a running game.
    if (!_app->IsRunning()) {
        throw std::runtime_error("the game is not running");
    }
    const auto& points = Resolve<LevelEventsFactory>().CorpsePoints();
    const auto found = std::ranges::find_if(
        points, [&](const Handle<MapEventPointView>& point) { return point->GetNode().Name() == words[0]; });
    // The end is tested before the iterator is followed. A point without a config is treated as if
    // it did not exist.
    if (found == points.end() || (*found)->Config() == nullptr) {
        throw std::runtime_error(fmt::format("there is no place for sale called {}", words[0]));
    }
    MapEventPointView& point = **found;
    // The purchase comes first, then the end of the cycle; the camera is then sent to the place,
    // and one step is played before the next line of the script.
    point.Buy();
    point.EndCycle();
    Resolve<GameCamera>().Focus(point.GetNode().Position(), 1, Ease::InOutSine, false, true);
    _app->Step();
}

void ScriptRunner::OpenWindow(const Words& words) {
    if (!_app->IsRunning()) {
        throw std::runtime_error("the game is not running");
    }
    // Tested apart from the opening, so that a misspelt name is told from a window that the game
    // refuses.
    if (!IsWindowName(words[0])) {
        throw std::runtime_error(fmt::format("there is no window called {}", words[0]));
    }
    // Only `Shown` lets the script go on; each other outcome ends it with a message of its own.
    switch (OpenAsMet(*_app, words[0])) {
        case WindowOpening::Shown:
            return;
        case WindowOpening::NotHere:
            throw std::runtime_error(fmt::format("{} is not for this location", words[0]));
        case WindowOpening::NotYet:
            throw std::runtime_error(fmt::format("the game would not open {} yet", words[0]));
        case WindowOpening::Failed:
            throw std::runtime_error(fmt::format("{} did not open", words[0]));
    }
}

void ScriptRunner::CloseWindows(const Words& /*words*/) {
    CloseEveryWindow(*_app);
}

void ScriptRunner::PrintLayout(const Words& words) {
    // Without a name the whole interface is examined; with one, only the part of the tree under
    // that window, which must be active.
    const Node* root = &Resolve<SceneData>().UI();
    if (!words.empty()) {
        const BaseWindow* window = FindWindow(words[0]);
        if (window == nullptr || !window->GetNode().IsActive()) {
            throw std::runtime_error(fmt::format("{} is not shown", words[0]));
        }
        root = &window->GetNode();
    }
    _lastReport = nlohmann::ordered_json{{"layout", {{"flaws", LayoutFlaws(*root)}}}}.dump(
        -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    *_output << _lastReport << std::endl;
}

void ScriptRunner::RunSheet(const Words& words) {
    const std::filesystem::path folder = words.empty() ? std::filesystem::path() : std::filesystem::path(words[0]);
    // A null folder tells `TakeSheet` that none was named, which an empty path alone would not say
    // as plainly.
    const Sheet sheet = TakeSheet(*_app, words.empty() ? nullptr : &folder);
    _lastReport = sheet.ToJson();
    *_output << _lastReport << std::endl;
    // Thrown only after the report is kept and printed, so the full result can be read even when
    // some windows fail the step.
    if (!sheet.unopened.empty()) {
        throw std::runtime_error(fmt::format("{} did not open", fmt::join(sheet.unopened, ", ")));
    }
}

} // namespace qa

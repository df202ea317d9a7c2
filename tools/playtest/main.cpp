/*
 * Plays a script through a simulated game and fails if a step throws or the game logs an error.
 * The command line fills one options struct, the script is opened from a file or standard input,
 * and the app is then launched, driven by the runner and shut down. A log listener counts errors
 * meanwhile, so a script whose steps all pass can still fail at the end.
 */
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "engine/content/ContentError.h"
#include "engine/object/Log.h"
#include "engine/object/Numbers.h"
#include "playtest/ScriptRunner.h"
#include "playtest/SimulatedApp.h"

namespace qa {

namespace {

struct PlaytestOptions {
    LaunchOptions launch;
    // While this is empty, the app's clock is left as it is.
    std::optional<DateTime> now;
    std::string script;
};

/// Counts the errors that the game logs, and remembers which line was playing at the first.
class ErrorWatch : public Log::Listener {
public:
    explicit ErrorWatch(const ScriptRunner& runner) : _runner(&runner) {}

    bool OnLine(Log::Level level, std::string_view /*text*/) override {
        // Other levels are not counted. The count is atomic, so exactly one error finds it at 0
        // and stores its line; later ones only add to the count.
        if (level == Log::Level::Error && _count++ == 0) {
            _firstLine = _runner->CurrentLine();
        }
        return false;
    }

    void ThrowIfAny(std::string_view script) const {
        if (_count > 0) {
            throw std::runtime_error(fmt::format("{}:{}: the game logged an error {} ({} in all)", script,
                                                 std::max(_firstLine.load(), 1),
                                                 _firstLine > 0 ? "here" : "before this line", _count.load()));
        }
    }

private:
    const ScriptRunner* _runner;
    std::atomic<int> _count = 0;
    std::atomic<int> _firstLine = 0;
};

std::uint64_t ParseSeed(std::string_view text) {
    const std::optional<std::int64_t> seed = ParseInt64(text);
    if (!seed) {
        throw BadValue(fmt::format("\"{}\" is not a whole number", text));
    }
    // The conversion to unsigned wraps, so -1 becomes 18446744073709551615.
    return *seed;
}

void Play(const PlaytestOptions& options, std::istream& script, std::string_view name) {
    SimulatedApp app(options.launch);
    if (options.now) {
        // Set before the launch, so that the game starts up with this time.
        app.GetPlatform().GetClock().Set(*options.now);
    }
    ScriptRunner runner(app, std::cout);
    // Made before the launch, to cover errors at startup, and after the runner, which it points to
    // and must not outlive.
    ErrorWatch errors(runner);
    try {
        app.Launch();
        runner.Run(script, name);
    } catch (const std::exception&) {
        // The file writer must be done with the log before the watch goes.
        app.Kill();
        throw;
    }
    // Quitting comes before the check, so that errors logged on the way out count too.
    app.Quit();
    errors.ThrowIfAny(name);
}

int Playtest(const PlaytestOptions& options) {
    if (options.script.empty()) {
        throw std::runtime_error("Name a script, or - for standard input (see --help)");
    }
    if (options.script == "-") {
        Play(options, std::cin, "stdin");
    } else if (std::ifstream file(options.script); file && !std::filesystem::is_directory(options.script)) {
        // On some platforms a directory opens as a stream without failing, hence the second test.
        Play(options, file, options.script);
    } else {
        throw std::runtime_error(fmt::format("Cannot read the script {}", options.script));
    }
    return EXIT_SUCCESS;
}

} // namespace

} // namespace qa

int main(int argc, char** argv) {
    qa::PlaytestOptions options;
    qa::CommandLine commandLine("Plays a script through the game; docs/playtest.md lists the steps");
    commandLine.AddLaunchOptions(options.launch);
    commandLine.Add("--seed", "N", "The seed of the game's luck and the monkey's",
                    [&options](const auto& text) { options.launch.game.seed = qa::ParseSeed(text); });
    commandLine.Add("--now", "\"YYYY-MM-DD HH:MM:SS\"", "The local time at the start",
                    [&options](const auto& text) { ParseText(text, options.now.emplace()); });
    commandLine.Add("script", "FILE", "The script, or - for standard input",
                    [&options](const auto& text) { options.script = text; });
    return commandLine.Run(argc, argv, [&options] { return qa::Playtest(options); });
}

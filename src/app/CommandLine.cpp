/*
 * Wraps a CLI11 parser so that options are read by plain callbacks and each outcome becomes an
 * exit code. `Add` registers readers, `AddLaunchOptions` uses it to fill a caller's
 * `LaunchOptions`, and `Run` parses before it calls the program. Options must therefore be added
 * before `Run`. Readers report a wrong value with `BadValue`, which is turned into the library's
 * own error on the way out.
 */
#include "app/CommandLine.h"

#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/content/ContentError.h"
#include "engine/object/Log.h"
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "platform/Device.h"

namespace qa {

namespace {

// Differs from `EXIT_FAILURE`, so a script can tell a mistyped option from a run that failed.
constexpr int BadOptionExitCode = 2;
constexpr int ShortestSide = 64;
constexpr int LongestSide = 8192;

glm::ivec2 ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const glm::ivec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    // "540" gives 540 for both front and back, so the count of sides must be tested too. A side
    // that is no number became 0 and fails the range: clamping changes it, as it would change 32
    // to 64.
    if (sides.size() != 2 || size != glm::clamp(size, ShortestSide, LongestSide)) {
        throw BadValue(fmt::format("\"{}\" is not a size like 540x960, with sides from {} to {}", text, ShortestSide,
                                   LongestSide));
    }
    return size;
}

std::pair<std::string, std::string> ParseSetting(const std::string& text) {
    const std::size_t sign = text.find('=');
    // Splits at the first sign: "A=b=c" gives "A" and "b=c". An empty value is allowed, an empty
    // name is not.
    if (sign == 0 || sign == std::string::npos) {
        throw BadValue(fmt::format("\"{}\" is not of the form Name=Value", text));
    }
    return {text.substr(0, sign), text.substr(sign + 1)};
}

} // namespace

std::filesystem::path DefaultContentFolder() {
    std::error_code ignored; // A folder that is not there is reported when it is read.
    // Linux's link to the running executable, so the result does not depend on the working
    // directory.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return std::filesystem::weakly_canonical(program.parent_path() / "content", ignored);
}

CommandLine::CommandLine(const std::string& description) : _parser(std::make_unique<CLI::App>(description)) {
    _parser->set_version_flag("--version", std::string(Device::AppVersion()));
    _parser->add_flag("--verbose", _verbose, "Prints the whole log, not only warnings and errors");
}

// Defined here because the header only declares `CLI::App`, and the `unique_ptr` needs the whole
// type to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, const std::string& form, const std::string& help, Reader read) {
    const auto readAll = [name, read = std::move(read)](const CLI::results_t& texts) {
        try {
            std::ranges::for_each(texts, read);
        } catch (const BadValue& mistake) {
            // Makes the mistake a `CLI::ParseError`, so that `Run` answers with the exit code for
            // a bad option, not the one for a failed program.
            throw CLI::ValidationError(name, mistake.what());
        }
        return true;
    };
    CLI::Option* option = _parser->add_option(name, readAll, help)->type_name(form);
    if (name.starts_with('-')) {
        // A repeated option hands all its texts to the reader in order. `--set` collects them; for
        // `--size` the last one stands.
        option->take_all();
    } else if (form.ends_with("...")) {
        option->expected(1, -1)->allow_extra_args();
    }
}

// The readers keep a reference to `options`, which must outlive `Run`.
void CommandLine::AddLaunchOptions(LaunchOptions& options) {
    Add("--data-dir", "DIR", "Where the saves are kept", [&options](const auto& text) { options.dataFolder = text; });
    Add("--content", "DIR", "The content folder", [&options](const auto& text) { options.game.contentFolder = text; });
    Add("--size", "WxH", "The size of the window", [&options](const auto& text) { options.size = ParseSize(text); });
    Add("--set", "Name=Value", "Overrides a project setting; may be repeated",
        [&options](const auto& text) { options.game.settings.push_back(ParseSetting(text)); });
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& program) {
    try {
        _parser->parse(argc, argv);
        // Must follow the parsing, which fills `_verbose`, and precede the program, whose first
        // messages it already filters.
        Log::SetPrintedLevel(_verbose ? Log::Level::Info : Log::Level::Warning);
        // Runs inside the `try`, so an exception from the program also ends as a line on stderr.
        return program();
    } catch (const CLI::Success& helpOrVersion) {
        return _parser->exit(helpOrVersion);
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "{} (see --help)\n", mistake.what());
        return BadOptionExitCode;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace qa

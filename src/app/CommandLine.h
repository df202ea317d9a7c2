#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "game/Game.h"

namespace CLI { // NOLINT(readability-identifier-naming): the library's name.
class App;
}

namespace qa {

/// The "content" folder beside the running program.
std::filesystem::path DefaultContentFolder();

/// What every program that runs the game can be told.
struct LaunchOptions {
    GameOptions game{.contentFolder = DefaultContentFolder()};
    std::filesystem::path dataFolder; ///< Empty leaves the choice to the program.
    glm::ivec2 size{0};               ///< Of the window. Zero leaves the choice to the program.
};

/// The options of one of our programs.
class CommandLine {
public:
    /// Takes an option's text. Throws `BadValue` for a wrong one.
    using Reader = std::function<void(const std::string&)>;

    explicit CommandLine(const std::string& description);
    ~CommandLine();

    /// `name` is "--name", or a plain word for an argument that stands by itself. `form` shows the value in the help;
    /// if it ends in "...", such an argument may be repeated.
    void Add(const std::string& name, const std::string& form, const std::string& help, Reader read);
    /// `options` is filled by `Run`.
    void AddLaunchOptions(LaunchOptions& options);

    /// Reads the arguments and runs `program` for its exit code. A bad option or an exception is one line on stderr.
    int Run(int argc, char** argv, const std::function<int()>& program);

private:
    std::unique_ptr<CLI::App> _parser;
    bool _verbose = false;
};

} // namespace qa

/*
 * Runs the content checks on a folder, the default one unless the command line names another, and
 * prints the findings to stderr. Only mistakes fail the run: with nothing but warnings it still
 * exits with success.
 */
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "app/CommandLine.h"
#include "check-content/CheckContent.h"
#include "platform/desktop/DesktopPlatform.h"

int main(int argc, char** argv) {
    std::filesystem::path folder = qa::DefaultContentFolder();
    qa::CommandLine commandLine("Lists the mistakes in the game's content");
    // Both lambdas hold `folder` by reference, so what this one stores is what the check reads.
    commandLine.Add("folder", "DIR", "The content folder", [&folder](const auto& text) { folder = text; });
    return commandLine.Run(argc, argv, [&folder] {
        std::vector<std::string> warnings;
        const std::vector<std::string> mistakes = qa::CheckContent(folder, qa::SystemClock().Now(), &warnings);
        for (const std::string& warning : warnings) {
            fmt::print(stderr, "warning: {}\n", warning);
        }
        for (const std::string& mistake : mistakes) {
            fmt::print(stderr, "{}\n", mistake);
        }
        if (!mistakes.empty()) {
            return EXIT_FAILURE;
        }
        fmt::print("No mistakes in {}\n", folder.string());
        return EXIT_SUCCESS;
    });
}

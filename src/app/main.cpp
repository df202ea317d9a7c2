/*
 * Gives the game a random seed, lets the command line fill in the other options, and then plays.
 */
#include <cstdlib>
#include <random>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    qa::LaunchOptions options;
    options.game.seed = std::random_device()();

    qa::CommandLine commandLine("Quiet Acres, an idle game about running a funeral business");
    commandLine.AddLaunchOptions(options);
    // The `App` is built inside the callback, after parsing, so `--help` opens no window and a
    // failed start is reported by `Run`.
    return commandLine.Run(argc, argv, [&options] {
        qa::App(options).Run();
        return EXIT_SUCCESS;
    });
}

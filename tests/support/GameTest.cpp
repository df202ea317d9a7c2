#include "support/GameTest.h"

#include <sstream>

#include "game/monetization/store/StarterPackWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "playtest/ScriptRunner.h"

namespace qa {

GameTest::GameTest() : SimulatedApp({}) {
    // A new game opens with the tutorial, which holds every touch but its own: a test of something else starts from a
    // game that has it behind it, and one of the tutorial asks for it.
    Set("SkipTutorial", "true");
}

void GameTest::Set(std::string name, std::string value) {
    Options().game.settings.emplace_back(std::move(name), std::move(value));
}

void GameTest::Start() {
    Launch();
    PlayUntilLoaded();
    SetWelcomeOfferAside();
}

void GameTest::SetWelcomeOfferAside() {
    for (StarterPackWindow* window : Resolve<WindowsSystem>().GetWindows<StarterPackWindow>()) {
        if (window->IsOpened()) {
            window->Close();
        }
    }
}

std::string GameTest::RunScript(std::string_view script) {
    std::istringstream input{std::string(script)};
    std::ostringstream output;
    ScriptRunner(*this, output).Run(input, "script");
    return output.str();
}

} // namespace qa

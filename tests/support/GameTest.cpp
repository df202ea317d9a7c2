#include "support/GameTest.h"

#include <sstream>

#include "playtest/ScriptRunner.h"

namespace qa {

GameTest::GameTest() : SimulatedApp({}) {}

void GameTest::Set(std::string name, std::string value) {
    Options().game.settings.emplace_back(std::move(name), std::move(value));
}

void GameTest::Start() {
    Launch();
    PlayUntilLoaded();
}

std::string GameTest::RunScript(std::string_view script) {
    std::istringstream input{std::string(script)};
    std::ostringstream output;
    ScriptRunner(*this, output).Run(input, "script");
    return output.str();
}

} // namespace qa

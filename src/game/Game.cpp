#include "game/Game.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/animation/Tweens.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Templates.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace qa {

Game::Game(Platform& platform, const GameOptions& options)
    : _engine({.contentFolder = options.contentFolder, .seed = options.seed}) {
    platform.BindServices(Services());
    platform.GetDevice().SetNeverSleep(true);
    // PENDING: the project settings, and the systems that load a location and save it.
    if (!options.settings.empty()) {
        throw std::runtime_error(fmt::format("There is no setting {}", options.settings.front().first));
    }
    auto& templates = Resolve<Templates>();
    for (const std::string_view id : {"Scene", "Levels/Level 1"}) {
        if (templates.Has(id)) {
            templates.Instantiate(id);
        }
    }
}

void Game::Step() {
    _engine.Step({this, &Game::Tick});
}

void Game::SetInBackground(bool /*inBackground*/) {
    // PENDING: pausing, saving and resuming.
}

void Game::Quit() {
    SetInBackground(true);
    Resolve<Files>().Flush();
}

bool Game::IsLoading() const {
    return false; // PENDING: the loading chains.
}

bool Game::AcceptsKeys() const {
    return false; // PENDING: the Cheats setting.
}

GameReport Game::Describe() const {
    return {.location = 1}; // PENDING: the state of play.
}

void Game::Tick() {
    Resolve<Tweens>().Update(Resolve<FrameClock>().DeltaTime(), FrameClock::UnscaledDeltaTime());
}

} // namespace qa

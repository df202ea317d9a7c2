/*
 * Keeps one callback per window and runs it on request with the caller's arguments.
 */
#include "game/world/camera/LevelWindows.h"

#include <stdexcept>
#include <utility>

namespace qa {

void LevelWindows::Register(LevelWindow window, Opener open) {
    // `emplace` never overwrites, so the first opener stays registered when this throws.
    if (!_openers.emplace(window, std::move(open)).second) {
        throw std::logic_error("The level's window " + EnumName(window) + " has an opener already");
    }
}

void LevelWindows::Open(LevelWindow window, const Arguments& arguments) const {
    if (const auto found = _openers.find(window); found != _openers.end()) {
        found->second(arguments);
    }
}

} // namespace qa

#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/object/Container.h"
#include "engine/object/Delegate.h"

namespace qa {

struct EngineOptions {
    std::filesystem::path contentFolder;
    std::uint64_t seed = 0;
};

/// The engine's services for one game, and the order in which a step runs them. It needs no display.
class Engine {
public:
    /// Throws `ContentError` when the content folder cannot be read.
    explicit Engine(const EngineOptions& options);

    /// Where the game binds its own services.
    Container& Services() { return _services; }

    /// One step of 1/60 s, with `tick` as the game's share. An exception is logged and ends only its own stage.
    void Step(const Delegate<>& tick = {});

private:
    Container _services;
};

} // namespace qa

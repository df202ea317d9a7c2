#pragma once

#include <cstdint>

#include "engine/object/Math.h"
#include "engine/object/Rng.h"

namespace qa {

class SimulatedApp;

/// A player with no plan: touches anything, wanders off and restarts. The same seed does the same things.
class Monkey {
public:
    Monkey(SimulatedApp& app, std::uint64_t seed) : _app(&app), _rng(seed) {}

    /// Does one thing and lets the game run on a little.
    void Act();

private:
    void TapButton();
    void TapAnywhere();
    void Drag();
    void Pinch();
    void Linger();
    void GoAway();
    void Restart();
    void Kill();

    Vec2 AnyPixel();
    double AnyAbsence();

    SimulatedApp* _app;
    Rng _rng;
};

} // namespace qa

#pragma once

#include <functional>

#include "game/characters/vehicles/VehicleFactory.h"
#include "game/core/CoreTest.h"
#include "game/events/map/LevelEventsFactory.h"

namespace qa {

/// The real game, where nobody drops dead unless the test says so.
class TownTest : public CoreTest {
protected:
    /// An open field with no garage: three incident spots, then point 7, which costs 50 corpses, takes 100 s to build
    /// and holds two corpses, one every 10 s.
    static constexpr LevelInfoData Heath{97, LevelType::Main};

    TownTest();

    /// The node of the level whose path ends so.
    static Node& At(std::string_view path);
    /// Plays step by step until that holds, and gives the seconds it took; throws after `limit` seconds.
    double PlayUntil(const std::function<bool()>& holds, double limit = 60);

    Inject<LevelEventsFactory> _events;
    Inject<VehicleFactory> _vehicles;
};

} // namespace qa

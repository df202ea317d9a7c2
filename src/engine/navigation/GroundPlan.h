#pragma once

#include <vector>

#include "engine/object/Math.h"

namespace qa {

/// The x and z of a point.
inline Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

/// A rectangle on the ground, turned any way.
struct Footprint {
    Vec2 center{0};
    /// From the centre to the middles of two neighbouring sides.
    Vec2 halfWidth{0};
    Vec2 halfDepth{0};

    float Area() const { return 4 * std::abs(halfWidth.x * halfDepth.y - halfWidth.y * halfDepth.x); }
    /// Half the size of its bounds along x and z.
    Vec2 Reach() const { return glm::abs(halfWidth) + glm::abs(halfDepth); }
    bool operator==(const Footprint&) const = default;
};

/// Everything that a navigation mesh is made from, in world units.
struct GroundPlan {
    static constexpr int MaxCost = 20;

    struct Area {
        Footprint footprint;
        int cost = 1;

        bool operator==(const Area&) const = default;
    };

    std::vector<Area> areas;
    std::vector<Footprint> obstacles;
    float agentRadius = 0;

    bool operator==(const GroundPlan&) const = default;
};

} // namespace qa

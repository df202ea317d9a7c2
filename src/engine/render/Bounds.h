#pragma once

#include <limits>

#include "engine/object/Math.h"

namespace qa {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5F; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// Whether the two overlap in X and Y, at whatever depth.
    bool OverlapsFlat(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }

    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) {
            return {};
        }
        const Vec3 center(matrix * Vec4(Center(), 1));
        const Vec3 half = Size() * 0.5F;
        const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                           glm::abs(Vec3(matrix[2])) * half.z;
        return {center - reach, center + reach};
    }
};

} // namespace qa

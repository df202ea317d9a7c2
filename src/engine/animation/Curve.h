#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/object/Math.h"

namespace qa {

/// A value over a time from 0 to 1: a named easing, or a smooth line through points.
class Curve {
public:
    Curve(Ease ease = Ease::Linear) : _ease(ease) {}
    /// Points of (time, value), in rising time. The line is level at both ends and at every peak and dip.
    explicit Curve(std::vector<Vec2> points) : _points(std::move(points)) {}

    /// From 0 to 1, slow at both ends.
    static Curve EaseInOut() { return Curve({{0, 0}, {1, 1}}); }

    float At(float t) const;

private:
    float SlopeAt(std::size_t point) const;

    Ease _ease = Ease::Linear;
    std::vector<Vec2> _points;
};

/// An easing's name, or points: "0 0; 0.6 1.1; 1 1".
void ParseText(std::string_view text, Curve& curve);

} // namespace qa

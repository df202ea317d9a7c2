/*
 * Evaluates a change over time, by a named easing or, when there are points, by a cubic through
 * them. `ParseText` picks the form by counting words and builds the curve that `At` reads;
 * `SlopeAt` gives neighbouring stretches the same slope where they meet.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

#include "engine/content/TextFormat.h"
#include "engine/object/Strings.h"

namespace qa {

float Curve::At(float t) const {
    if (_points.empty()) {
        return Evaluate(_ease, t);
    }
    const auto next = std::ranges::find_if(_points, [t](Vec2 point) { return point.x > t; });
    if (next == _points.begin() || next == _points.end()) {
        return next == _points.begin() ? _points.front().y : _points.back().y;
    }
    const auto index = static_cast<std::size_t>(next - _points.begin());
    const Vec2 from = _points[index - 1];
    const float width = next->x - from.x;
    const float along = (t - from.x) / width;
    const float left = 1 - along;
    // Gives the smoothstep, which is level at both ends, the slopes of its two points. It is 0 at
    // either end, so the line still meets the points.
    const float bend = along * left * width * (left * SlopeAt(index - 1) - along * SlopeAt(index));
    return Lerp(from.y, next->y, glm::smoothstep(0.0F, 1.0F, along)) + bend;
}

float Curve::SlopeAt(std::size_t point) const {
    if (point == 0 || point + 1 == _points.size()) {
        return 0;
    }
    // Slopes of 1 and 3 give 2 / (1 + 1/3) = 1.5.
    const Vec2 before = _points[point] - _points[point - 1];
    const Vec2 after = _points[point + 1] - _points[point];
    // The harmonic mean of the two slopes never swings past a point.
    return before.y * after.y > 0 ? 2 / (before.x / before.y + after.x / after.y) : 0;
}

void ParseText(std::string_view text, Curve& curve) {
    if (SplitWords(text).size() <= 1) {
        Ease ease{};
        ParseText(text, ease);
        curve = ease;
        return;
    }
    std::vector<Vec2> points;
    for (const std::string_view item : SplitList(text, ';')) {
        Vec2 point{0};
        ParseText(item, point);
        // Two equal times would make `At` divide by a width of 0.
        if (!points.empty() && point.x <= points.back().x) {
            throw BadValue("the times of a curve's points must rise");
        }
        points.push_back(point);
    }
    curve = Curve(std::move(points));
}

} // namespace qa

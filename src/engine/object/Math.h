#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: X right, Y up, Z forward. Angles are in degrees.

namespace qa {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 AxisRight{1, 0, 0};
inline constexpr Vec3 AxisUp{0, 1, 0};
inline constexpr Vec3 AxisForward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

/// Red, green and blue as shown on screen, and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = AxisForward; ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Turns about Z, then X, then Y.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle from -180 to 180.
Vec3 ToEuler(Quat rotation);
/// The rotation whose forward is `direction` and whose top is as near to `up` as can be; none for a zero direction.
Quat LookRotation(Vec3 direction, Vec3 up = AxisUp);
/// By the shorter way; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
/// Zero for a vector no longer than 1e-5.
Vec3 Normalized(Vec3 vector);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0F, 1.0F);
}

/// `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

} // namespace qa

/*
 * Converts between Euler angles, directions, quaternions and matrices, reading a rotation matrix's
 * columns as right, up and forward. `ToEuler` undoes the turn order of `FromEuler`, so the two
 * must change together. `LookRotation` relies on `Normalized` giving an exact zero to detect
 * directions it cannot use.
 */
#include "engine/object/Math.h"

namespace qa {

namespace {

constexpr float NearlyZero = 1e-5F;

} // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor acts first.
    return glm::angleAxis(angles.y, AxisUp) * glm::angleAxis(angles.x, AxisRight) *
           glm::angleAxis(angles.z, AxisForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& right = axes[0];
    const Vec3& up = axes[1];
    const Vec3& forward = axes[2];
    // The cosine of the pitch: for a pitch of 30, `forward.y` is -0.5 and `level` 0.866, which
    // `atan2` turns back into 30.
    const float level = glm::length(Vec2(forward.x, forward.z));
    const float pitch = std::atan2(-forward.y, level);
    if (level < 1e-3F) {
        // Looking straight up or down, yaw and roll are the same turn.
        return glm::degrees(Vec3(pitch, std::atan2(-right.z, right.x), 0));
    }
    // `right.y` and `up.y` both carry the cosine of the pitch, which cancels out in the roll.
    return glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)));
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3(0)) {
        return NoRotation;
    }
    Vec3 right = Normalized(glm::cross(up, forward));
    // `up` is zero or parallel to `forward`, so another axis stands in. The 0.5 test picks one
    // that cannot be parallel too: looking along (0, 1, 0) gives a right of (1, 0, 0).
    if (right == Vec3(0)) {
        right = std::abs(forward.y) > 0.5F ? glm::cross(forward, AxisForward) : glm::cross(AxisUp, forward);
        right = glm::normalize(right);
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > NearlyZero ? vector / length : Vec3(0);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale along the object's own axes, before rotation and
    // translation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace qa

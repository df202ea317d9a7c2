#pragma once

#include "engine/render/Bounds.h"

namespace qa {

/// The angles from which the game looks at everything.
inline constexpr Vec3 GameViewAngles{30, -135, 0};

/// The box of space that an orthographic camera sees.
struct View {
    Vec3 position{0};
    Quat rotation = FromEuler(GameViewAngles);
    Vec2 halfSize{1};
    /// How far it sees, behind its position as well as ahead.
    static constexpr float Reach = 150;

    Vec3 Forward() const { return rotation * AxisForward; }
    /// From the world to the view's own axes (right, up, ahead), still about the world's origin.
    Mat4 Turn() const { return glm::mat4_cast(glm::conjugate(rotation)); }
    /// What it sees, after `Turn`.
    Bounds TurnedBounds() const {
        const Vec3 center = glm::conjugate(rotation) * position;
        return {center - Vec3(halfSize, Reach), center + Vec3(halfSize, Reach)};
    }
    /// From the world to the cube from -1 to 1.
    Mat4 WorldToClip() const { return ToClip(TurnedBounds()) * Turn(); }

    /// Maps `box` onto the cube from -1 to 1.
    static Mat4 ToClip(const Bounds& box) {
        const Vec3 scale = 2.0F / box.Size();
        return ComposeMatrix(-box.Center() * scale, NoRotation, scale);
    }
};

} // namespace qa

#pragma once

#include "engine/animation/Tween.h"
#include "engine/object/Axis.h"

// Tweens of a node's transform. Those that take an axis leave the other two alone, so several can run side by side.

namespace qa {

class Node;

Tween TweenPosition(Node& node, Vec3 to, float seconds);
Tween TweenPosition(Node& node, Axis axis, float to, float seconds);
Tween TweenLocalPosition(Node& node, Vec3 to, float seconds);
Tween TweenLocalPosition(Node& node, Axis axis, float to, float seconds);
Tween TweenScale(Node& node, Vec3 to, float seconds);
Tween TweenScale(Node& node, Axis axis, float to, float seconds);

/// These two take the shorter way.
Tween TweenRotation(Node& node, Quat to, float seconds);
Tween TweenLocalRotation(Node& node, Quat to, float seconds);
/// Turns by `degrees`, in their direction and beyond a full turn if need be, about an axis of the parent.
Tween TweenTurn(Node& node, Axis axis, float degrees, float seconds);

/// Swings to and fro that die away, ending where they began.
struct Shake {
    float strength = 1;    ///< Of the first swing: a change of scale, or degrees.
    float vibrato = 10;    ///< Swings a second.
    float randomness = 90; ///< Degrees by which a swing may stray from going straight back.
};

/// Shakes the width and the height.
Tween TweenShakeScale(Node& node, float seconds, const Shake& shake);
/// Rocks the node about its Z axis, which for a widget is in the plane of the screen.
Tween TweenShakeRotation(Node& node, float seconds, const Shake& shake);

} // namespace qa

/*
 * Builds tweens that move, scale, turn or shake a node. Each hands over a way to read the start
 * and a way to write the state at a given progress, which the tween then calls as it runs. Vectors
 * and single axes go through `TweenProperty`; rotations and shakes use `StartTween` with a lambda
 * that captures the start and returns the one that writes. The lambdas hold the node by reference,
 * so they may run only while it exists.
 */
#include "engine/animation/NodeTweens.h"

#include <algorithm>
#include <vector>

#include "engine/object/Numbers.h"
#include "engine/object/Rng.h"
#include "engine/scene/Node.h"

namespace qa {

namespace {

// A getter and setter pair of `Node`, so that one function serves both world and local values.
template <class Value>
struct Property {
    Value (Node::*read)() const;
    void (Node::*write)(Value);
};

constexpr Property<Vec3> WorldPosition{&Node::Position, &Node::SetPosition};
constexpr Property<Vec3> LocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property<Vec3> LocalScale{&Node::LocalScale, &Node::SetLocalScale};

Tween TweenVector(Node& node, Property<Vec3> property, Vec3 to, float seconds) {
    const auto read = [&node, property] { return (node.*property.read)(); };
    const auto write = [&node, property](Vec3 value) { (node.*property.write)(value); };
    return TweenProperty(node, to, seconds, read, write);
}

Tween TweenAxis(Node& node, Property<Vec3> property, Axis axis, float to, float seconds) {
    const int index = static_cast<int>(axis);
    const auto read = [&node, property, index] { return (node.*property.read)()[index]; };
    // Reads the whole vector anew at each write, so that changes made meanwhile to the other two
    // axes are kept.
    const auto write = [&node, property, index](float value) {
        Vec3 vector = (node.*property.read)();
        vector[index] = value;
        (node.*property.write)(vector);
    };
    return TweenProperty(node, to, seconds, read, write);
}

Tween TweenQuat(Node& node, Property<Quat> property, Quat to, float seconds) {
    return StartTween(node, seconds, [&node, property, to] {
        // At progress 1 the target itself is written, free of the rounding of the blend. An
        // overshooting curve passes other values above 1, which carry the turn past the target.
        return [&node, property, to, from = (node.*property.read)()](float progress) {
            (node.*property.write)(progress == 1 ? to : glm::normalize(glm::slerp(from, to, progress)));
        };
    });
}

/// The turning points of a shake, from rest to rest. Its own generator leaves the game's random numbers alone.
class Swings {
public:
    Swings(const Shake& shake, float seconds, std::uint64_t seed) {
        // At least two swings, however short the shake.
        const int count = std::max(2, RoundToInt(shake.vibrato * seconds));
        Rng rng(seed);
        float degrees = rng.Range(0.0F, 90.0F);
        for (int i = 0; i < count; ++i) {
            // The reach shrinks evenly: a strength of 1 with 5 swings gives 1, 0.8, 0.6, 0.4 and
            // 0.2.
            const float reach = shake.strength * static_cast<float>(count - i) / static_cast<float>(count);
            _points.push_back(reach * Vec2(glm::cos(glm::radians(degrees)), glm::sin(glm::radians(degrees))));
            // Half a turn leads back through the middle; the random part bends the way. With a
            // randomness of 0 all swings lie on one line.
            degrees += 180 + rng.Range(-shake.randomness, shake.randomness);
        }
        _points.emplace_back(0);
    }

    // Eases from one turning point to the next, each leg taking the same time. With 5 swings there
    // are 7 points and 6 legs, so a progress of 0.25 gives place 1.5, halfway between points 1 and
    // 2.
    Vec2 At(float progress) const {
        const int last = static_cast<int>(_points.size()) - 1;
        const float place = Clamp01(progress) * static_cast<float>(last);
        // At progress 1 `place` equals `last`; the limit keeps `from + 1` inside the list.
        const int from = std::min(FloorToInt(place), last - 1);
        return Lerp(_points[from], _points[from + 1], Evaluate(Ease::InOutSine, place - static_cast<float>(from)));
    }

private:
    std::vector<Vec2> _points{Vec2(0)};
};

/// The same for a node in every run of the game.
std::uint64_t ShakeSeed(const Node& node) {
    // Nodes of the same name shake alike if the settings and the length are equal too.
    return std::hash<std::string>{}(node.Name());
}

} // namespace

Tween TweenPosition(Node& node, Vec3 to, float seconds) {
    return TweenVector(node, WorldPosition, to, seconds);
}

Tween TweenPosition(Node& node, Axis axis, float to, float seconds) {
    return TweenAxis(node, WorldPosition, axis, to, seconds);
}

Tween TweenLocalPosition(Node& node, Vec3 to, float seconds) {
    return TweenVector(node, LocalPosition, to, seconds);
}

Tween TweenLocalPosition(Node& node, Axis axis, float to, float seconds) {
    return TweenAxis(node, LocalPosition, axis, to, seconds);
}

Tween TweenScale(Node& node, Vec3 to, float seconds) {
    return TweenVector(node, LocalScale, to, seconds);
}

Tween TweenScale(Node& node, Axis axis, float to, float seconds) {
    return TweenAxis(node, LocalScale, axis, to, seconds);
}

Tween TweenRotation(Node& node, Quat to, float seconds) {
    return TweenQuat(node, {&Node::Rotation, &Node::SetRotation}, to, seconds);
}

Tween TweenLocalRotation(Node& node, Quat to, float seconds) {
    return TweenQuat(node, {&Node::LocalRotation, &Node::SetLocalRotation}, to, seconds);
}

Tween TweenTurn(Node& node, Axis axis, float degrees, float seconds) {
    Vec3 turn(0);
    turn[static_cast<int>(axis)] = degrees;
    return StartTween(node, seconds, [&node, turn] {
        return [&node, turn, from = node.LocalRotation()](float progress) {
            // Scales the angle instead of blending two rotations, so long turns are not cut short:
            // of 720 degrees, a quarter of the progress gives 180. Multiplying on the left turns
            // about the parent's axis.
            node.SetLocalRotation(FromEuler(turn * progress) * from);
        };
    });
}

Tween TweenShakeScale(Node& node, float seconds, const Shake& shake) {
    return StartTween(node, seconds, [&node, seconds, shake] {
        return [&node, rest = node.LocalScale(), swings = Swings(shake, seconds, ShakeSeed(node))](float progress) {
            node.SetLocalScale(rest + Vec3(swings.At(progress), 0));
        };
    });
}

Tween TweenShakeRotation(Node& node, float seconds, const Shake& shake) {
    return StartTween(node, seconds, [&node, seconds, shake] {
        return [&node, rest = node.LocalRotation(), swings = Swings(shake, seconds, ShakeSeed(node))](float progress) {
            // Only the sideways part of each swing counts: a reach of 10 at 60 degrees rocks the
            // node by 5. Multiplying on the right rocks it about its own Z axis.
            node.SetLocalRotation(rest * FromEuler({0, 0, swings.At(progress).x}));
        };
    });
}

} // namespace qa

#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/object/Handle.h"

namespace qa {

class Node;

/// A value for each channel that a rig moves.
using Pose = std::vector<Vec4>;

/// Moves `pose` by `weight` of the way to `other`.
void Blend(Pose& pose, const Pose& other, float weight);

/// The channels of the nodes that a set of clips moves, and how they stood before: their rest.
class Rig {
public:
    /// Takes in what the clip moves below `root`. Throws `ContentError` for a track with nothing to move.
    void Add(const AnimationClip& clip, Node& root);

    const Pose& Rest() const { return _rest; }
    /// Sets the channels that the clip has keys for to their values after `plays` of its length.
    void Sample(const AnimationClip& clip, double plays, Pose& pose) const;
    void Show(const Pose& pose) const;

private:
    struct Joint {
        std::string_view path;
        Channel channel;
        /// The node, or its component that has the channel.
        Link<Object> target;
        bool isWidget = false;
        /// What the channel's value goes on top of.
        Vec3 position{0};
        Quat rotation = NoRotation;
        Vec3 scale{1};
    };

    std::size_t IndexOf(const Track& track) const;
    void AddJoint(const Track& track, Node& node);
    static void Show(const Joint& joint, Object& target, Vec4 value);

    std::vector<Joint> _joints;
    Pose _rest;
};

} // namespace qa

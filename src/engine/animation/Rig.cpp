/*
 * Gathers what a set of clips moves into a list of joints, and carries values to them through
 * poses, arrays whose index matches that list. Add builds the joints and the rest pose side by
 * side. Sample overwrites the entries one clip has keys for, Blend mixes two poses, and Show
 * writes a pose to nodes and components. A clip has to be added before it is sampled, since Sample
 * uses the index it looks up directly.
 */
#include "engine/animation/Rig.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"

namespace qa {

namespace {

template <class T>
T& Require(const Node& node, const Track& track, const std::string& what) {
    T* component = node.Get<T>();
    if (component == nullptr) {
        throw ContentError(track.where, "\"" + node.Path() + "\" has no " + what + " for this track");
    }
    return *component;
}

} // namespace

// Both poses need the same joint order, and `other` at least as many entries. Rotations are mixed
// as Euler angles, since they become quaternions in Show.
void Blend(Pose& pose, const Pose& other, float weight) {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        pose[i] = Lerp(pose[i], other[i], weight);
    }
}

void Rig::Add(const AnimationClip& clip, Node& root) {
    for (const Track& track : clip.tracks) {
        // IndexOf gives the size of the list for an unknown track. A channel that two clips share
        // keeps its first joint, so its rest is read once.
        if (IndexOf(track) < _joints.size()) {
            continue;
        }
        Node* node = root.Find(track.path);
        if (node == nullptr) {
            throw ContentError(track.where, "no node \"" + track.path + "\" below \"" + root.Path() + "\"");
        }
        AddJoint(track, *node);
    }
}

void Rig::AddJoint(const Track& track, Node& node) {
    // The path is a view into the track, so the clip has to outlive the rig.
    Joint joint{track.path, track.channel, &node, false, node.LocalPosition(), node.LocalRotation(), node.LocalScale()};
    // Zero adds nothing and a scale of 1 multiplies to nothing new, so showing the rest pose
    // leaves a node as it stood.
    Vec4 rest(track.channel == Channel::Scale ? 1.0F : 0.0F);
    if (auto* rect = node.Get<RectTransform>(); rect != nullptr && track.channel == Channel::Pos) {
        // A widget rests at its anchors, wherever the size of the screen puts them.
        joint.target = rect;
        joint.isWidget = true;
        joint.position = Vec3(rect->AnchoredPosition(), 0);
    } else if (track.channel == Channel::Color) {
        auto& graphic = Require<Graphic>(node, track, "image or text");
        const Color color = graphic.GetColor();
        joint.target = &graphic;
        rest = {color.r, color.g, color.b, color.a};
    } else if (track.channel == Channel::Opacity) {
        auto& group = Require<CanvasGroup>(node, track, "CanvasGroup");
        joint.target = &group;
        rest = Vec4(group.Opacity());
    }
    // Both lists grow together, after the checks that can throw, so their indices stay equal.
    _joints.push_back(joint);
    _rest.push_back(rest);
}

std::size_t Rig::IndexOf(const Track& track) const {
    const auto isMoved = [&](const Joint& joint) { return joint.channel == track.channel && joint.path == track.path; };
    return std::ranges::find_if(_joints, isMoved) - _joints.begin();
}

void Rig::Sample(const AnimationClip& clip, double plays, Pose& pose) const {
    for (const Track& track : clip.tracks) {
        // With a phase of 0.5, 2.75 plays make 3.25 and so 0.25 of the clip. A clip that does not
        // loop ignores the phase.
        const double share = clip.loop ? glm::fract(plays + track.phase) : plays;
        pose[IndexOf(track)] = track.ValueAt(static_cast<float>(share));
    }
}

void Rig::Show(const Pose& pose) const {
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        if (Object* target = _joints[i].target) {
            Show(_joints[i], *target, pose[i]);
        }
    }
}

// The casts rely on AddJoint having picked the target that fits the channel.
void Rig::Show(const Joint& joint, Object& target, Vec4 value) {
    switch (joint.channel) {
        case Channel::Pos:
            if (joint.isWidget) {
                static_cast<RectTransform&>(target).SetAnchoredPosition(Vec2(joint.position) + Vec2(value));
            } else {
                static_cast<Node&>(target).SetLocalPosition(joint.position + Vec3(value));
            }
            break;
        case Channel::Rot:
            // The rest rotation stands on the left, so the keyed turn happens about the node's
            // axes at rest.
            static_cast<Node&>(target).SetLocalRotation(joint.rotation * FromEuler(Vec3(value)));
            break;
        case Channel::Scale:
            static_cast<Node&>(target).SetLocalScale(joint.scale * Vec3(value));
            break;
        case Channel::Color:
            static_cast<Graphic&>(target).SetColor({value.r, value.g, value.b, value.a});
            break;
        case Channel::Opacity:
            static_cast<CanvasGroup&>(target).SetOpacity(value.x);
            break;
    }
}

} // namespace qa

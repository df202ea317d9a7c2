#include "engine/scene/Node.h"

namespace qa {

void Node::SetLocalPosition(Vec3 position) {
    if (position != std::exchange(_localPosition, position)) {
        MarkWorldStale();
    }
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation != std::exchange(_localRotation, rotation)) {
        MarkWorldStale();
    }
}

void Node::SetLocalScale(Vec3 scale) {
    if (scale != std::exchange(_localScale, scale)) {
        MarkWorldStale();
    }
}

Quat Node::Rotation() const {
    if (_worldStale) {
        UpdateWorld();
    }
    return _worldRotation;
}

Vec3 Node::WorldScale() const {
    return _parent != nullptr ? _parent->WorldScale() * _localScale : _localScale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent != nullptr ? _parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(_parent != nullptr ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    if (std::abs(glm::determinant(axes)) < std::numeric_limits<float>::min()) {
        return Vec3(0);
    }
    return glm::inverse(axes) * (worldPoint - Position());
}

/// Everything below a stale node is stale too, so moving a node that nobody has looked at costs nothing.
void Node::MarkWorldStale() {
    if (!std::exchange(_worldStale, true)) {
        for (const std::unique_ptr<Node>& child : _children) {
            child->MarkWorldStale();
        }
    }
}

void Node::UpdateWorld() const {
    const Mat4 local = ComposeMatrix(_localPosition, _localRotation, _localScale);
    _world = _parent != nullptr ? _parent->WorldMatrix() * local : local;
    // Kept beside the matrix: walkers ask for their heading many times a step, deep in the level's tree.
    _worldRotation = _parent != nullptr ? _parent->_worldRotation * _localRotation : _localRotation;
    _worldStale = false;
    ++_worldVersion;
}

} // namespace qa

/*
 * Works out a widget's size and its node's position from anchors, margin, pivot and size delta
 * within the parent's rectangle, or from the slot that a layout gave it. Place does this in order:
 * size, origin, node, and then the children if the size changed. The anchored position is the
 * offset from the origin, and a move made directly on the node is taken over into it.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace qa {

QA_COMPONENT(RectTransform);

RectTransform& RectTransform::Require(const Component& component) {
    auto* rect = component.GetNode().Get<RectTransform>();
    if (rect == nullptr) {
        throw ContentError(component.Source(), TypeName(typeid(component)) + " belongs on a <widget>");
    }
    return *rect;
}

void RectTransform::Describe(Fields& fields) {
    // A copy is made from the fields, so they must tell where the widget stands now.
    FollowNode();
    fields("anchor", _anchors);
    fields("margin", _margin);
    fields("pivot", _pivot);
    fields("pos", _anchoredPosition);
    fields("size", _sizeDelta);
    fields("fit", _fit);
    fields("flex", _flex);
    fields("ignoreLayout", _ignoreLayout);
}

RectTransform* RectTransform::Parent() const {
    const Node* parent = GetNode().Parent();
    return parent != nullptr ? parent->Get<RectTransform>() : nullptr;
}

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    const Mat4& world = GetNode().WorldMatrix();
    const Vec2 center(GetNode().ToWorld(Vec3(local.Center(), 0)));
    // Each half extent sums what both turned sides reach along that world axis. A 100 by 20
    // rectangle turned by 90 degrees gives a half of (10, 50).
    const Vec2 half = (glm::abs(Vec2(world[0])) * local.Size().x + glm::abs(Vec2(world[1])) * local.Size().y) * 0.5F;
    return {center - half, center + half};
}

std::optional<Vec2> RectTransform::LocalPointOn(const Ray& ray) const {
    const Mat4& world = GetNode().WorldMatrix();
    const Vec3 acrossX = glm::cross(Vec3(world[1]), ray.direction);
    const Vec3 acrossY = glm::cross(ray.direction, Vec3(world[0]));
    // The point is solved by Cramer's rule from the node's X and Y axes and the ray's direction.
    // This determinant is zero when the ray runs along the plane or an axis is scaled to nothing,
    // and then there is no single crossing.
    const float volume = glm::dot(Vec3(world[0]), acrossX);
    if (!std::isnormal(volume)) {
        return std::nullopt;
    }
    const Vec3 offset = ray.origin - Vec3(world[3]);
    return Vec2(glm::dot(offset, acrossX), glm::dot(offset, acrossY)) / volume;
}

Vec2 RectTransform::AnchoredPosition() const {
    if (!_placed) {
        return _anchoredPosition;
    }
    const Vec2 local(GetNode().LocalPosition());
    // An untouched node returns the stored value, free of the rounding in local - _origin. The
    // comparison is exact because _placedAt is the very value the node was given.
    return local == _placedAt ? _anchoredPosition : local - _origin;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    if (_placed) {
        MoveNode();
    }
}

Vec2 RectTransform::SizeDelta() const {
    // A slot overrides everything; otherwise each axis that fits its content uses the fitted size
    // in place of the set one.
    if (_slotSize) {
        return *_slotSize;
    }
    return {Fits(0) ? _fittedSize.x : _sizeDelta.x, Fits(1) ? _fittedSize.y : _sizeDelta.y};
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (size == _sizeDelta) {
        return;
    }
    _sizeDelta = size;
    Place();
    if (RectTransform* parent = ArrangingParent()) {
        parent->InvalidateLayout();
    }
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    _anchors = anchors;
    Place();
}

void RectTransform::SetMargin(const Insets& margin) {
    _margin = margin;
    Place();
}

void RectTransform::Awake() {
    Place();
}

void RectTransform::OnParentChanged() {
    if (!_placed) {
        return;
    }
    // Read before Place moves the node, so that the widget keeps its local position under the new
    // parent. A local x of 50 with a new origin of 20 becomes an anchored x of 30. The old
    // parent's slot no longer applies.
    const Vec2 local(GetNode().LocalPosition());
    _slotSize.reset();
    Place();
    SetAnchoredPosition(local - _origin);
}

Rect RectTransform::AnchorBox() const {
    const RectTransform* parent = Parent();
    const Rect room = parent != nullptr ? parent->LocalRect() : Rect{};
    return _slotSize ? room : _margin.Shrink({room.At(_anchors.min), room.At(_anchors.max)});
}

Vec2 RectTransform::ComputeSize() const {
    Vec2 size = SizeDelta();
    for (int axis = 0; axis < 2; ++axis) {
        if (!_slotSize && !Fits(axis) && Stretches(axis)) {
            // In a parent 400 wide, anchors from 0 to 1 with margins of 10 leave a box of 380; a
            // size delta of -20 makes that 360.
            size[axis] += AnchorBox().Size()[axis];
        }
    }
    return glm::max(size, 0.0F);
}

Vec2 RectTransform::ComputeOrigin() const {
    if (_slotSize) {
        return AnchorBox().At({0, 1});
    }
    // The point of the widget that is held on the anchor box: the pivot, or with byEdge the
    // matching edge on axes that do not stretch. For "top-left", a 100 by 40 widget with a centred
    // pivot has its origin at (50, -20) from the corner.
    Vec2 held = _pivot;
    for (int axis = 0; axis < 2; ++axis) {
        if (_anchors.byEdge && !Stretches(axis)) {
            held[axis] = _anchors.min[axis];
        }
    }
    return AnchorBox().At(held) + (_pivot - held) * _size;
}

void RectTransform::Place() {
    // Must come before _origin changes, since a position set on the node is converted with the
    // origin it was set under.
    FollowNode();
    const Vec2 size = ComputeSize();
    const bool resized = !_placed || size != _size;
    _placed = true;
    // Stored before the origin is computed, because ComputeOrigin and the children's anchor boxes
    // read it.
    _size = size;
    _origin = ComputeOrigin();
    MoveNode();
    if (!resized) {
        return;
    }
    for (const std::unique_ptr<Node>& child : GetNode().Children()) {
        if (auto* rect = child->Get<RectTransform>()) {
            rect->Place();
        }
    }
    RequestArrange();
}

void RectTransform::FollowNode() {
    if (_placed) {
        _anchoredPosition = AnchoredPosition();
        _placedAt = Vec2(GetNode().LocalPosition());
    }
}

void RectTransform::MoveNode() {
    Node& node = GetNode();
    _placedAt = _origin + _anchoredPosition;
    // Writes only a real change, and keeps the node's own z.
    if (_placedAt != Vec2(node.LocalPosition())) {
        node.SetLocalPosition(Vec3(_placedAt, node.LocalPosition().z));
    }
}

} // namespace qa

#include "engine/scene/BoxCollider.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Physics.h"

namespace qa {

QA_COMPONENT(BoxCollider);

namespace {

/// Makes a face part of its box despite rounding: rays run along the ground on which boxes stand.
constexpr float Skin = 1e-4F;

} // namespace

void BoxCollider::Describe(Fields& fields) {
    fields("center", _center);
    fields("size", _size);
}

void BoxCollider::Validate() const {
    if (std::min({_size.x, _size.y, _size.z}) < 0) {
        throw ContentError(Source(), "a collider's size cannot be negative");
    }
}

std::optional<float> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
    const Mat4& world = GetNode().WorldMatrix();
    const glm::mat3 axes(world);
    if (glm::determinant(axes) == 0) {
        return std::nullopt;
    }
    // The direction is not normalised again, so distances stay those of the world.
    const glm::mat3 toLocal = glm::inverse(axes);
    const Vec3 origin = toLocal * (ray.origin - Vec3(world[3])) - _center;
    const Vec3 direction = toLocal * ray.direction;
    const Vec3 half = _size / 2.0F + Skin;

    float enter = 0;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] != 0) {
            const float low = (-half[axis] - origin[axis]) / direction[axis];
            const float high = (half[axis] - origin[axis]) / direction[axis];
            enter = std::max(enter, std::min(low, high));
            leave = std::min(leave, std::max(low, high));
        } else if (std::abs(origin[axis]) > half[axis]) {
            return std::nullopt;
        }
    }
    return enter > 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

void BoxCollider::OnEnable() {
    _physics->Add(*this);
}

void BoxCollider::OnDisable() {
    _physics->Remove(*this);
}

} // namespace qa

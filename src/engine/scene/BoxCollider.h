#pragma once

#include <optional>

#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "engine/scene/Component.h"

namespace qa {

class Physics;

/// A box that rays can hit while it is active and enabled. It follows its node and is on that node's layer.
class BoxCollider : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    /// Both in the node's own space.
    Vec3 Center() const { return _center; }
    Vec3 Size() const { return _size; }

    /// How far along the ray it enters the box. Nothing for a miss, and for a ray that starts inside.
    std::optional<float> Intersect(const Ray& ray, float maxDistance) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    Inject<Physics> _physics;
    Vec3 _center{0};
    Vec3 _size{1};
    /// Loose bounds in the world, kept by `Physics` to turn most rays away cheaply.
    Vec3 _boundsCenter{0};
    Vec3 _boundsReach{0};
};

} // namespace qa

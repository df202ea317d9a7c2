#pragma once

#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "engine/scene/Component.h"

namespace qa {

class RenderScene;

/// One sun, and the light of sky and ground that reaches into its shadows.
struct Light {
    /// Points at the sun, which must be above the horizon. Of any length.
    Vec3 toSun{0.6F, 0.8F, 0};
    Color sun{0.35F, 0.35F, 0.35F};
    Color sky{0.72F, 0.72F, 0.72F};
    Color ground{0.6F, 0.6F, 0.6F};
};

/// Lights the world and the pictures of models. Without one the light is plain white.
class Lighting : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    const Light& GetLight() const { return _light; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Inject<RenderScene> _renderScene;
    Light _light;
};

} // namespace qa

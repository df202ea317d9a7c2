/*
 * Reads a light from content and keeps the component listed in the render scene while it is
 * enabled.
 */
#include "engine/render/Lighting.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/Fields.h"

namespace qa {

QA_COMPONENT(Lighting);

void Lighting::Describe(Fields& fields) {
    fields("toSun", _light.toSun);
    fields("sun", _light.sun);
    fields("sky", _light.sky);
    fields("ground", _light.ground);
}

void Lighting::Validate() const {
    // The sign of y is enough, and 0, a sun right on the horizon, fails too.
    if (_light.toSun.y <= 0) {
        throw ContentError(Source(), "toSun must point above the horizon");
    }
}

void Lighting::OnEnable() {
    _renderScene->lightings.Add(*this);
}

void Lighting::OnDisable() {
    _renderScene->lightings.Remove(*this);
}

} // namespace qa

/*
 * Reads a mesh and its look from content and stays listed in the render scene while enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderScene.h"

namespace qa {

QA_COMPONENT(MeshRenderer);

// The material is not read here; only `SetMaterial` sets it.
void MeshRenderer::Describe(Fields& fields) {
    fields("tint", _tint);
    fields("opacity", _opacity);
    fields("grayscale", _grayscale);
    fields("shadow", _castsShadow);
    _mesh.Describe(fields);
}

void MeshRenderer::OnEnable() {
    _renderScene->renderers.Add(*this);
}

void MeshRenderer::OnDisable() {
    _renderScene->renderers.Remove(*this);
}

} // namespace qa

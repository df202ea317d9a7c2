/*
 * Reads a mesh from content and keeps the component listed in the shared render scene while it is
 * enabled.
 */
#include "engine/render/InstancedMeshes.h"

#include "engine/render/RenderScene.h"

namespace qa {

QA_COMPONENT(InstancedMeshes);

void InstancedMeshes::Describe(Fields& fields) {
    _mesh.Describe(fields);
}

void InstancedMeshes::OnEnable() {
    _renderScene->instanced.Add(*this);
}

void InstancedMeshes::OnDisable() {
    _renderScene->instanced.Remove(*this);
}

} // namespace qa

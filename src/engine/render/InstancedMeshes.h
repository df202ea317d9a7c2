#pragma once

#include <vector>

#include "engine/object/Inject.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace qa {

class RenderScene;

/// One copy of a mesh.
struct MeshInstance {
    Mat4 world{1};
    Color color; ///< Multiplies the model's colours, opacity too.
};

/// Shows many copies of one mesh, such as particles, which cast no shadow. Its child elements are the shapes.
/// Whoever drives it, a derived class or a neighbour, fills `Instances` in `BeforeDraw`.
class InstancedMeshes : public Component {
public:
    void Describe(Fields& fields) override;

    const Mesh& GetMesh() const { return _mesh; }
    void SetMesh(Mesh mesh) { _mesh = std::move(mesh); }

    std::vector<MeshInstance>& Instances() { return _instances; }
    const std::vector<MeshInstance>& Instances() const { return _instances; }

protected:
    /// An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

private:
    Inject<RenderScene> _renderScene;
    Mesh _mesh;
    std::vector<MeshInstance> _instances;
};

} // namespace qa

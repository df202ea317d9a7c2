#pragma once

#include <optional>

#include "engine/object/Inject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace qa {

class RenderScene;

/// Shows a mesh where its node stands. Its child elements are the shapes: `<MeshRenderer use="Desk" level="2"/>`.
class MeshRenderer : public Component {
public:
    void Describe(Fields& fields) override;

    const Mesh& GetMesh() const { return _mesh; }
    void SetMesh(Mesh mesh) { _mesh = std::move(mesh); }

    /// Multiplies the model's colours.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }
    bool IsGrayscale() const { return _grayscale; }
    void SetGrayscale(bool grayscale) { _grayscale = grayscale; }
    /// None shows the model's own colours.
    const std::optional<Material>& GetMaterial() const { return _material; }
    void SetMaterial(const std::optional<Material>& material) { _material = material; }
    bool CastsShadow() const { return _castsShadow; }
    void SetCastsShadow(bool castsShadow) { _castsShadow = castsShadow; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Inject<RenderScene> _renderScene;
    Mesh _mesh;
    Color _tint;
    float _opacity = 1;
    bool _grayscale = false;
    bool _castsShadow = true;
    std::optional<Material> _material;
};

} // namespace qa

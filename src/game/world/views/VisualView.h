#pragma once

#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/Inject.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace qa {

class GameResources;
class MeshRenderer;
class UIFactory;

/// One look of a `VisualView`. One without shapes shows nothing.
struct VisualConfig {
    qa::Mesh Mesh;

    void Describe(Fields& fields) { Mesh.Describe(fields); }
};

/// A mesh that changes with a level (0 is not bought, then 1 to 3) or with a skin. An id beyond the variants means the
/// last one.
class VisualView : public Component {
public:
    void Describe(Fields& fields) override;

    /// The owner calls it before the first `Show`.
    void Init();
    /// A negative id picks a variant at random. Never hides the node for a variant without a mesh.
    virtual void Show(int id);
    /// Switches the node on or off by whether the variant has a mesh. When `selected`, it is highlighted, or, if it has
    /// no mesh, the next variant is shown as a ghost.
    virtual void Show(int id, bool selected);

    void SetGrayscale(bool on);
    /// These two change the opacity alone.
    void SmoothAppear() { SetOpacity(1); }
    void Hide() { SetOpacity(0); }
    /// Squashes it flat, then lets it spring up out of a puff.
    void AnimateUpgrade();

private:
    const Mesh& MeshOf(int id) const;
    void SetOpacity(float opacity);
    void ShowInAnimating();

    Inject<GameResources> _resources;
    Inject<UIFactory> _uiFactory;
    std::vector<VisualConfig> _configs;
    bool _dontDrawSelected = false;
    bool _dontAnimateUpgrade = false;
    Link<MeshRenderer> _meshRender;
    Vec3 _defaultScale{1};
};

} // namespace qa

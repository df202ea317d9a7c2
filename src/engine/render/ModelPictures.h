#pragma once

#include <memory>
#include <optional>

#include "engine/render/Mesh.h"
#include "engine/render/RenderQuality.h"

namespace qa {

class Node;

/// How a model is shown in a picture.
struct Framing {
    PixelSize size{256};
    /// Degrees that the model is turned about Y first.
    float turn = 0;
    /// At 1 the whole model just fits.
    float zoom = 1;
    /// The point of the model that is in the middle, in place of the middle of its outline.
    std::optional<Vec3> center;
    /// Half the visible height, in place of fitting the model.
    std::optional<float> viewSize;
};

/// Renders models at the game's angle and in its light, with smooth edges on a clear ground. Needs a current GL
/// context. It puts back the bound framebuffer and the viewport, but no other GL state: use it between passes.
class ModelPictures {
public:
    ModelPictures();
    ~ModelPictures();

    /// The `<model>` of this id, or else the template. Throws `BadValue` when there is neither.
    Picture Render(std::string_view id, const Framing& framing = {});
    Picture Render(const Mesh& mesh, const Framing& framing = {});
    /// What is switched on in the tree, which may be a prototype. Where `root` itself stands does not matter.
    Picture Render(const Node& root, const Framing& framing = {});

    /// Of the last picture.
    const FrameStats& Stats() const;

private:
    struct Studio;

    std::unique_ptr<Studio> _studio;
};

} // namespace qa

/*
 * Draws a mesh, a model or a node tree out of sight and reads it back as a picture. Each way in
 * ends in `Shoot`, which takes a list of drawables that already have the framing's turn. It fits a
 * view around them, runs them through a world pass and separates colour from opacity in the
 * result. The pass is kept between pictures, and made anew only when another shadow map size is
 * needed.
 */
#include "engine/render/ModelPictures.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/content/ContentLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderScene.h"
#include "engine/render/world/WorldPass.h"
#include "engine/scene/Templates.h"

namespace qa {

namespace {

/// Leaves a clear rim, so that a picture that is scaled has no cut edges.
constexpr float Margin = 1.05F;
// Keeps the fitted view above zero when the outline has no extent, since `View::ToClip` divides by
// the size.
constexpr float SmallestViewSize = 0.01F;
/// A picture smaller than this gets by with a shadow map of this size.
constexpr int SmallPicture = 512;

/// Puts back the framebuffer and the viewport that it found.
class KeptFramebuffer {
public:
    // The state is read here and put back by the destructor, so an exception on the way restores
    // it too.
    KeptFramebuffer() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_framebuffer);
        glGetIntegerv(GL_VIEWPORT, _viewport.data());
    }
    KeptFramebuffer(const KeptFramebuffer&) = delete;
    KeptFramebuffer& operator=(const KeptFramebuffer&) = delete;
    ~KeptFramebuffer() {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    }

private:
    GLint _framebuffer = 0;
    std::array<GLint, 4> _viewport{};
};

Mat4 TurnOf(const Framing& framing) {
    return glm::mat4_cast(FromEuler({0, framing.turn, 0}));
}

// `place` stands for the node's whole transform; the root's own position and active flag are not
// looked at. An inactive child drops out with everything below it.
void Collect(const Node& node, const Mat4& place, std::vector<Drawable>& drawables) {
    for (const std::unique_ptr<Component>& component : node.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
        if (renderer != nullptr && renderer->IsEnabled()) {
            // The last argument is the time in seconds. Held at 0, it keeps the picture
            // independent of when it is taken.
            drawables.push_back(Drawable::Of(*renderer, place, 0));
        }
    }
    for (const std::unique_ptr<Node>& child : node.Children()) {
        if (child->IsActiveSelf()) {
            const Mat4 local = ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
            Collect(*child, place * local, drawables);
        }
    }
}

/// The tightest box around all corners, after `fromWorld`.
Bounds Outline(const std::vector<Drawable>& drawables, const Mat4& fromWorld) {
    Bounds outline;
    for (const Drawable& drawable : drawables) {
        const Mat4 matrix = fromWorld * drawable.world;
        for (const Vec3 corner : drawable.mesh.GetGeometry().corners) {
            outline.Include(Vec3(matrix * Vec4(corner, 1)));
        }
    }
    return outline;
}

// Fits by height or by width, whichever needs more room. For a picture of 400 by 200 the aspect is
// 2, so an outline 6 wide and 2 high needs max(2, 6 / 2) / 2 * 1.05 = 1.575 as half its height,
// and 3.15 as half its width.
View Frame(const std::vector<Drawable>& drawables, const Framing& framing) {
    View view;
    const Bounds outline = Outline(drawables, view.Turn());
    const float aspect = static_cast<float>(framing.size.x) / static_cast<float>(framing.size.y);
    const float fitting = std::max({outline.Size().y, outline.Size().x / aspect, SmallestViewSize}) / 2 * Margin;
    // A given `viewSize` gets no rim, but zoom still divides it: at zoom 2 half as much is seen.
    view.halfSize = Vec2(aspect, 1) * framing.viewSize.value_or(fitting) / framing.zoom;
    // A given center is in the model's axes and takes the model's turn. The outline's middle is in
    // the view's axes and is turned back into the world.
    view.position =
        framing.center ? Vec3(TurnOf(framing) * Vec4(*framing.center, 1)) : view.rotation * outline.Center();
    return view;
}

// Blending onto a clear ground leaves colours multiplied by opacity, which `Pixel` must not be. A
// red of 64 at opacity 128 becomes 64 * 255 / 128 = 127. Opacity 0 would divide by zero, and 255
// changes nothing.
void DivideByOpacity(Picture& picture) {
    for (Pixel& pixel : picture.pixels) {
        if (pixel.a > 0 && pixel.a < UINT8_MAX) {
            pixel = Pixel(glm::min(glm::ivec3(pixel) * UINT8_MAX / int{pixel.a}, UINT8_MAX), pixel.a);
        }
    }
}

} // namespace

struct ModelPictures::Studio {
    Picture Shoot(const std::vector<Drawable>& drawables, const Framing& framing) {
        const KeptFramebuffer kept;
        // Comes before the rest because it makes the pass and sets the sample count that the
        // target uses.
        Equip(framing.size);
        const Shot shot{Frame(drawables, framing), renderScene->CurrentLight(), Color{0, 0, 0, 0},
                        std::max(Outline(drawables, Mat4(1)).max.y, 0.0F)};
        pass->World().Begin(shot.view);
        for (const Drawable& drawable : drawables) {
            // The count runs on from picture to picture, so no two drawables share an id.
            pass->World().Show(++lastId, drawable);
        }
        pass->World().End();

        const RenderTarget target(framing.size, quality.samples);
        stats = pass->Draw(shot, target);
        Picture picture = target.Read();
        DivideByOpacity(picture);
        return picture;
    }

    void Equip(PixelSize size) {
        RenderQuality wanted = RenderQuality::Best();
        if (std::max(size.x, size.y) <= SmallPicture) {
            wanted.shadowMapSize = PixelSize(SmallPicture);
        }
        // A picture of 256 after one of 512 reuses the pass; one of 1024 then replaces it.
        if (!pass || wanted.shadowMapSize != quality.shadowMapSize) {
            quality = wanted;
            pass.emplace(quality);
        }
    }

    Inject<ContentLibrary> content;
    Inject<Meshes> meshes;
    Inject<RenderScene> renderScene;
    Inject<Templates> templates;

    RenderQuality quality;
    std::optional<WorldPass> pass;
    ObjectId lastId = 0;
    FrameStats stats;
};

ModelPictures::ModelPictures() : _studio(std::make_unique<Studio>()) {}

// Defined here, where `Studio` is complete, as `unique_ptr` needs that to delete it.
ModelPictures::~ModelPictures() = default;

Picture ModelPictures::Render(std::string_view id, const Framing& framing) {
    if (_studio->content->Find("model", id) != nullptr) {
        return Render(_studio->meshes->Get(id), framing);
    }
    if (!_studio->templates->Has(id)) {
        throw BadValue(fmt::format("there is no model or template \"{}\"", id));
    }
    return Render(_studio->templates->Prototype(id), framing);
}

Picture ModelPictures::Render(const Mesh& mesh, const Framing& framing) {
    return _studio->Shoot({{mesh, TurnOf(framing)}}, framing);
}

Picture ModelPictures::Render(const Node& root, const Framing& framing) {
    std::vector<Drawable> drawables;
    Collect(root, TurnOf(framing), drawables);
    return _studio->Shoot(drawables, framing);
}

const FrameStats& ModelPictures::Stats() const {
    return _studio->stats;
}

} // namespace qa

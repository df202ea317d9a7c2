/*
 * Draws each frame into a target of its own, which `Present` and `Screenshot` then read. `Draw`
 * fits the target to the screen, lets the scene prepare, and draws the world if a camera is
 * enabled. The UI is prepared before the world is drawn but drawn after it, so it lies on top.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelPictures.h"
#include "engine/render/RenderScene.h"
#include "engine/render/world/WorldPass.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"
#include "engine/ui/graphics/UiRenderer.h"

namespace qa {

struct Renderer::Parts {
    // The sample count is kept because the target is made later, and again at each new size.
    explicit Parts(const RenderQuality& quality) : samples(quality.samples), worldPass(quality) {}

    FrameStats DrawWorld(const Camera& camera) {
        const Shot shot{camera.GetView(), renderScene->CurrentLight(), camera.Background().WithAlpha(1)};
        const double seconds = clock->UnscaledTime();
        MergedWorld& world = worldPass.World();
        world.Begin(shot.view);
        for (const auto& [id, renderer] : renderScene->renderers.Members()) {
            world.Show(id, Drawable::Of(*renderer, renderer->GetNode().WorldMatrix(), seconds));
        }
        world.End();
        for (const auto& [id, source] : renderScene->instanced.Members()) {
            worldPass.Instances().Add(*source, shot.view);
        }
        return worldPass.Draw(shot, *target);
    }

    Inject<FrameClock> clock;
    Inject<RenderScene> renderScene;
    Inject<Scene> scene;
    Inject<Screen> screen;

    int samples;
    WorldPass worldPass;
    // Must stay above `ui`, which is constructed with it and destroyed before it.
    ModelPictures pictures;
    UiRenderer ui{pictures};
    // Empty until the first `Draw`; before that `Present` and `Screenshot` throw.
    std::optional<RenderTarget> target;
};

Renderer::Renderer(const RenderQuality& quality) : _parts(std::make_unique<Parts>(quality)) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    Parts& parts = *_parts;
    const PixelSize size = parts.screen->PixelSize();
    if (!parts.target || parts.target->Size() != size) {
        parts.target.emplace(size, parts.samples);
    }
    // Comes before the camera, the matrices and the instances are read, so that they are this
    // frame's.
    parts.scene->PrepareToDraw();

    if (const Camera* camera = Camera::Main()) {
        const Mat4 worldToClip = camera->GetView().WorldToClip();
        parts.ui.Prepare(size, &worldToClip);
        _stats = parts.DrawWorld(*camera);
    } else {
        parts.ui.Prepare(size, nullptr);
        parts.target->BeginFlat({0, 0, 0});
        // Clears the last frame's counts, as the UI's are added below.
        _stats = {};
    }
    const UiRenderer::Statistics ui = parts.ui.Draw();
    _stats.drawCalls += ui.drawCalls;
    _stats.triangles += ui.triangles;
}

void Renderer::Present() {
    _parts->target.value().CopyToWindow();
}

Picture Renderer::Screenshot() const {
    Picture picture = _parts->target.value().Read();
    // The frame is shown as opaque, whatever opacity drawing left in the target.
    for (Pixel& pixel : picture.pixels) {
        pixel.a = UINT8_MAX;
    }
    return picture;
}

void Renderer::Finish() {
    glFinish();
}

} // namespace qa

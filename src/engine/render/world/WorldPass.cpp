/*
 * Renders one frame of the world: shadows first, then opaque things, then whatever blends with
 * them. `World` must have been filled up to its `End`, which sorts things into loose and merged,
 * and the instances added, before `Draw` runs. Merged solids come from their chunks, while the
 * three batches here are refilled for each frame. The steps share GL state, so their order
 * matters.
 */
#include "engine/render/world/WorldPass.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/world/ModelShader.h"

namespace qa {

namespace {

Vec3 RgbOf(Color color) {
    return {color.r, color.g, color.b};
}

} // namespace

WorldPass::WorldPass(const RenderQuality& quality)
    : _shadows(quality),
      _shader(MakeModelShader(Instancing::Off, quality.shadowTaps)),
      _instancingShader(MakeModelShader(Instancing::On, quality.shadowTaps)) {}

FrameStats WorldPass::Draw(const Shot& shot, const RenderTarget& target) {
    glDisable(GL_BLEND);
    // Scissoring would also limit the clearing and copying of the shadow map.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    // Equal depths must pass, or the second drawing of the faded batch would be rejected by the
    // depths of its first.
    glDepthFunc(GL_LEQUAL);

    FrameStats stats;
    // Has to precede `BeginDeep`, since it changes the framebuffer and the viewport.
    _shadows.Update(_world, shot.view, glm::normalize(shot.light.toSun), shot.tallest, stats);
    // So far only loose casters have been counted; those of the kept layer are tallied apart.
    stats.looseShadowTriangles = stats.triangles;
    Gather(shot.view);

    target.BeginDeep(shot.background);
    Prepare(_shader, shot);
    _solid.Draw(stats);
    _world.Draw(shot.view, stats);
    DrawTranslucent(shot, stats);

    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    target.Flatten();
    return stats;
}

void WorldPass::Gather(const View& view) {
    const Mat4 turn = view.Turn();
    const Bounds visible = view.TurnedBounds();
    const Vec3 toViewer = -view.Forward();
    std::vector<const Drawable*> glazed;
    for (const Drawable* drawable : _world.Loose()) {
        if (!drawable->BoundsIn(turn).OverlapsFlat(visible)) {
            continue;
        }
        (drawable->look.IsFaded() ? _faded : _solid).Add(*drawable, Faces::Solid, toViewer);
        if (drawable->mesh.GetGeometry().hasGlass) {
            glazed.push_back(drawable);
        }
    }
    // Chunks hold solid faces only, so the glass of merged things is gathered here for each frame.
    std::ranges::copy_if(_world.Merged(), std::back_inserter(glazed), [&](const Drawable* drawable) {
        return drawable->mesh.GetGeometry().hasGlass && drawable->BoundsIn(turn).OverlapsFlat(visible);
    });
    // Glass writes no depth, so the order of drawing decides how panes blend. Whole things are
    // sorted by their centres, not single panes.
    std::ranges::stable_sort(glazed, std::greater(),
                             [&](const Drawable* drawable) { return drawable->BoundsIn(turn).Center().z; });
    for (const Drawable* drawable : glazed) {
        _glass.Add(*drawable, Faces::Glass, toViewer);
    }
    _solid.Upload();
    _faded.Upload();
    _glass.Upload();
}

void WorldPass::Prepare(const Shader& shader, const Shot& shot) const {
    shader.Use();
    shader.Set("worldToClip", shot.view.WorldToClip());
    shader.Set("toViewer", -shot.view.Forward());
    shader.Set("toSun", glm::normalize(shot.light.toSun));
    shader.Set("sun", RgbOf(shot.light.sun));
    shader.Set("sky", RgbOf(shot.light.sky));
    shader.Set("ground", RgbOf(shot.light.ground));
    _shadows.Apply(shader);
}

void WorldPass::DrawTranslucent(const Shot& shot, FrameStats& stats) {
    glEnable(GL_BLEND);
    // The shader has already multiplied colours by their opacity: at opacity 0.25, a red of 0.8
    // arrives as 0.2 and is added to 0.75 of what lies behind.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Depth first, so that a faded thing shows its outside only.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    _faded.Draw(stats);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    _faded.Draw(stats);

    // Glass is still hidden by what stands before it, but does not hide panes or copies drawn
    // later.
    glDepthMask(GL_FALSE);
    _glass.Draw(stats);
    // Clearing a depth buffer obeys this mask too, so leaving it off would spoil the next frame.
    glDepthMask(GL_TRUE);

    // Uniforms belong to one program, so the instancing shader needs its own set.
    Prepare(_instancingShader, shot);
    _instances.Draw(shot.view, stats);
    glDisable(GL_BLEND);
}

} // namespace qa

/*
 * Draws the heights of shadow casters into a depth texture that the model shaders sample. Merged
 * casters go into `_kept`, which is redrawn only when the covered area or the merged set changes;
 * every `Update` copies it to `_current` and draws the loose casters on top. `_cast` and `_area`
 * define the layout for both layers and for the lookup, so `Apply` must follow `Update`.
 */
#include "engine/render/world/ShadowMap.h"

#include <GLES3/gl3.h>

namespace qa {

namespace {

// Heights beyond these two fall outside the depth range of the covered area.
constexpr float Highest = 14;
constexpr float Lowest = -2;
/// The covered area is at least this much larger than needed, so that the camera can move a little.
constexpr float Margin = 1.15F;
/// Its size goes in steps of this factor and its place in whole texels, so that edges do not crawl.
constexpr float SizeStep = 1.15F;
constexpr float MostWaste = 1.5F;

constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 position;
uniform mat4 worldToClip;
void main() { gl_Position = worldToClip * vec4(position, 1.0); }
)";

// The sun must stand above the horizon, as its direction is divided by its height.
Mat4 CastMatrix(const View& view, Vec3 toSun) {
    Mat4 toGround(1);
    // Slides a point down its sun ray to height 0. With `toSun` (1, 2, 0), a point 2 up lands 1
    // towards -x, and all points on one ray land together.
    toGround[1] = Vec4(-toSun.x / toSun.y, 0, -toSun.z / toSun.y, 0);
    Mat4 cast = view.Turn() * toGround;
    // The shear has removed the height, so it is put back, negated, as the depth: of two casters
    // on a ray the higher one is nearer.
    for (int column = 0; column < 3; ++column) {
        cast[column].z = -AxisUp[column];
    }
    return cast;
}

/// Where the shadows fall of all points in view, from the ground up to `tallest`.
Bounds NeededArea(const View& view, const Mat4& cast, float tallest) {
    constexpr float FlattestDescent = 0.1F;
    const Vec3 forward = view.Forward();
    Bounds area;
    for (const Vec2 side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec3 corner = view.position + view.rotation * Vec3(side * view.halfSize, 0);
        for (const float height : {0.0F, tallest}) {
            // A nearly level view would meet the ground extremely far away; the limit keeps the
            // distance within ten times the difference in height.
            const float distance = (corner.y - height) / std::max(-forward.y, FlattestDescent);
            area.Include(Vec3(cast * Vec4(corner + forward * distance, 1)));
        }
    }
    return area;
}

} // namespace

ShadowMap::Layer::Layer(PixelSize size) {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup then returns the result of a depth comparison instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

ShadowMap::ShadowMap(const RenderQuality& quality)
    : _quality(quality),
      _shader("shadow", VertexSource, "void main() {}"),
      _kept(quality.shadowMapSize),
      _current(quality.shadowMapSize) {}

void ShadowMap::Update(const MergedWorld& world, const View& view, Vec3 toSun, float tallest, FrameStats& stats) {
    const Mat4 cast = CastMatrix(view, toSun);
    // The old area was measured along the old matrix's axes, so it is dropped.
    if (std::exchange(_cast, cast) != cast) {
        _area = {};
    }
    const PixelSize size = _quality.shadowMapSize;
    glViewport(0, 0, size.x, size.y);
    // `Cover` stands first because it also moves the area, which must happen even when the merged
    // set has changed.
    if (Cover(NeededArea(view, cast, tallest)) || world.HasChanged()) {
        glBindFramebuffer(GL_FRAMEBUFFER, _kept.framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        FrameStats kept;
        DrawCasters(world.Merged(), toSun, kept);
        stats.keptShadowTriangles = kept.triangles;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _kept.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _current.framebuffer);
    // GL allows only `GL_NEAREST` for depth, and the scissor test would cut the copy, so it must
    // be off here.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    DrawCasters(world.Loose(), toSun, stats);
}

bool ShadowMap::Cover(const Bounds& needed) {
    const Vec2 neededSize(needed.Size());
    const bool isInside =
        glm::all(glm::lessThanEqual(Vec4(Vec2(_area.min), Vec2(needed.max)), Vec4(Vec2(needed.min), Vec2(_area.max))));
    // A new area is at most 1.15 * 1.15 = 1.32 times the needed size, well under the limit of 1.5,
    // so it is not replaced again at once.
    if (isInside && _area.Size().y <= neededSize.y * MostWaste) {
        return false;
    }
    // Rounds up to a power of the step: a needed 10 becomes 11.5 with the margin, then 1.15^18,
    // about 12.4.
    const Vec2 size = glm::pow(Vec2(SizeStep), glm::ceil(glm::log(neededSize * Margin) / std::log(SizeStep)));
    const Vec2 texel = size / Vec2(_quality.shadowMapSize);
    const Vec2 corner = glm::round((Vec2(needed.Center()) - size / 2.0F) / texel) * texel;
    _area = {Vec3(corner, -Highest), Vec3(corner + size, -Lowest)};
    return true;
}

// Draws into whichever framebuffer the caller has bound. Both layers can share `_batch`, because
// each upload replaces the one before.
void ShadowMap::DrawCasters(const std::vector<const Drawable*>& casters, Vec3 toSun, FrameStats& stats) {
    for (const Drawable* caster : casters) {
        if (caster->look.castsShadow && caster->BoundsIn(_cast).OverlapsFlat(_area)) {
            _batch.Add(*caster, Faces::ShadowCasting, toSun);
        }
    }
    _batch.Upload();
    _shader.Use();
    _shader.Set("worldToClip", View::ToClip(_area) * _cast);
    // The rim stays clear, so that whatever lies beyond it is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, _quality.shadowMapSize.x - 2, _quality.shadowMapSize.y - 2);
    _batch.Draw(stats);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::Apply(const Shader& shader) const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _current.depth);
    // Clip coordinates run from -1 to 1, but texture coordinates and stored depths from 0 to 1,
    // hence half the scale and a shift by half.
    shader.Set("shadowMatrix", ComposeMatrix(Vec3(0.5F), NoRotation, Vec3(0.5F)) * View::ToClip(_area) * _cast);
    shader.Set("shadowTexel", 1.0F / Vec2(_quality.shadowMapSize));
}

} // namespace qa

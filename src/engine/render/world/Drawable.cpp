/*
 * Condenses a renderer's state at one moment into a `Drawable`, whose look later recolours single
 * faces. Tint comes first, then grayscale, then the wash, so a wash keeps its hue on a grey model.
 */
#include "engine/render/world/Drawable.h"

#include "engine/render/MeshRenderer.h"

namespace qa {

namespace {

constexpr Vec3 Luminance{0.3F, 0.59F, 0.11F};
/// A fainter thing with a full shadow would look wrong.
constexpr float LeastOpacityWithShadow = 0.7F;

float MixAt(const Material& material, double seconds) {
    // Without a period the sine stays 0 and the plain mix remains. Mix 0.5, pulse 0.3 and period 2
    // give a quarter turn at 0.5 seconds, hence 0.8.
    const double turns = material.period > 0 ? seconds / material.period : 0;
    return Clamp01(material.mix + material.pulse * static_cast<float>(std::sin(turns * glm::two_pi<double>())));
}

} // namespace

Pixel Look::ColorOf(const Face& face) const {
    if (tint == Color{} && wash.a == 0 && !grayscale) {
        return face.color;
    }
    const Vec4 own = Vec4(face.color) / 255.0F * Vec4(tint.r, tint.g, tint.b, tint.a);
    const Vec3 base = grayscale ? Vec3(glm::dot(Vec3(own), Luminance)) : Vec3(own);
    const Vec3 washed = Lerp(base, Vec3(wash.r, wash.g, wash.b), wash.a);
    return ToPixel({washed.r, washed.g, washed.b, own.a});
}

Drawable Drawable::Of(const MeshRenderer& renderer, const Mat4& world, double seconds) {
    Look look{.tint = renderer.Tint(), .grayscale = renderer.IsGrayscale()};
    look.tint.a *= renderer.Opacity();
    if (const std::optional<Material>& material = renderer.GetMaterial()) {
        look.wash = material->color.WithAlpha(MixAt(*material, seconds));
        look.tint.a *= material->opacity;
        look.glow = Clamp01(material->glow);
    }
    // Comes last because it needs the final opacity: 0.9 from the renderer times 0.7 from the
    // material is 0.63, too faint for a shadow.
    look.castsShadow = renderer.CastsShadow() && look.tint.a >= LeastOpacityWithShadow;
    return {renderer.GetMesh(), world, look};
}

} // namespace qa

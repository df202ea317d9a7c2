/*
 * Supplies the GLSL that lights a batch, in a plain and an instanced variant. The vertex stage
 * sends ambient light and glow in `shaded` and sunlight separately, and the fragment stage adds as
 * much of the sunlight as the shadow map lets through. Upright walls lose 13% of their ambient
 * light at height 0 and nothing from 0.45 up, while the viewer term cancels out on level floors.
 * In the instanced variant all corners of a back face land on one point outside the clip volume,
 * so the face vanishes.
 */
#include "engine/render/world/ModelShader.h"

#include <fmt/core.h>

namespace qa {

namespace {

// Faces are flat, so all lighting is done for vertices; a pixel only picks between sunlit and shaded.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
#if INSTANCED
layout(location = 3) in mat4 instanceWorld;
layout(location = 7) in vec4 instanceColor;
#endif

uniform mat4 worldToClip;
uniform mat4 shadowMatrix;
uniform vec2 shadowTexel;
uniform vec3 toViewer;
uniform vec3 toSun;
uniform vec3 sun;
uniform vec3 sky;
uniform vec3 ground;

out vec4 shaded;
flat out vec3 sunlight;
out vec3 shadowPoint;

const float FootShade = 0.13;
const float FootHeight = 0.45;
const float FacingLight = 0.12;
const float ShadowLift = 0.002;

// Steps off a steep face by as much as the shadow's filter reaches, so that the face does not shade itself.
vec3 ShadowPointOf(vec3 point, vec3 normal) {
    mat3 rows = transpose(mat3(shadowMatrix));
    vec2 across = rows[0].xz / dot(rows[0].xz, rows[0].xz) * shadowTexel.x;
    vec2 along = rows[1].xz / dot(rows[1].xz, rows[1].xz) * shadowTexel.y;
    float reach = (abs(dot(normal.xz, across)) + abs(dot(normal.xz, along))) * (0.6 + 0.5 * float(TAPS));
    return (shadowMatrix * vec4(point + normal * reach + vec3(0.0, ShadowLift, 0.0), 1.0)).xyz;
}

void main() {
#if INSTANCED
    vec3 point = (instanceWorld * vec4(position, 1.0)).xyz;
    vec3 normal = normalize(mat3(instanceWorld) * normalAndGlow.xyz);
    vec4 paint = color * instanceColor;
    // Copies turn freely, so their backs are dropped here.
    gl_Position = dot(normal, toViewer) > 0.0 ? worldToClip * vec4(point, 1.0) : vec4(2.0, 2.0, 2.0, 1.0);
#else
    vec3 point = position;
    vec3 normal = normalAndGlow.xyz;
    vec4 paint = color;
    gl_Position = worldToClip * vec4(point, 1.0);
#endif
    // Walls darken towards their foot, and facets out of the sun still differ by how they face the viewer.
    float foot = (1.0 - clamp(point.y / FootHeight, 0.0, 1.0)) * (1.0 - abs(normal.y));
    vec3 ambient = mix(ground, sky, normal.y * 0.5 + 0.5) * (1.0 - FootShade * foot);
    ambient *= 1.0 + FacingLight * (dot(normal, toViewer) - toViewer.y);

    float glow = normalAndGlow.w;
    paint.rgb *= paint.a;
    shaded = vec4(paint.rgb * mix(ambient, vec3(1.05), glow), paint.a);
    sunlight = paint.rgb * sun * max(dot(normal, toSun), 0.0) * (1.0 - glow);
    shadowPoint = ShadowPointOf(point, normal);
}
)";

// Averages a square of shadow lookups centred on the point: 2 taps lie at -0.5 and +0.5 texels
// each way, 3 taps at -1, 0 and +1. Each lookup yields how far the point is lit, from 0 to 1. The
// sunlight is added with an alpha of 0, so it never changes the opacity.
constexpr std::string_view FragmentSource = R"(
uniform highp sampler2DShadow shadowMap;
uniform vec2 shadowTexel;

in vec4 shaded;
flat in vec3 sunlight;
in vec3 shadowPoint;
out vec4 pixel;

void main() {
    float lit = 0.0;
    for (int i = 0; i < TAPS * TAPS; ++i) {
        vec2 offset = (vec2(i % TAPS, i / TAPS) - float(TAPS - 1) * 0.5) * shadowTexel;
        lit += textureLod(shadowMap, shadowPoint + vec3(offset, 0.0), 0.0);
    }
    pixel = shaded + vec4(sunlight * (lit / float(TAPS * TAPS)), 0.0);
}
)";

} // namespace

// `shadowTaps` must be at least 1, since the sum is divided by its square; the cost grows
// likewise, 3 taps taking 9 lookups per pixel.
Shader MakeModelShader(Instancing instancing, int shadowTaps) {
    // Both stages need the same tap count: the vertex stage moves the shadow point further off a
    // face for a wider filter, with a factor of 2.1 for 3 taps.
    const std::string options =
        fmt::format("#define INSTANCED {}\n#define TAPS {}\n", instancing == Instancing::On ? 1 : 0, shadowTaps);
    return {"model", options + std::string(VertexSource), options + std::string(FragmentSource)};
}

} // namespace qa

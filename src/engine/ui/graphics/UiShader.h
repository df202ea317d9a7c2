/*
 * One vertex shader feeds two fragment shaders, a full one and one that just outputs the color.
 * The full one starts from the vertex color, multiplies in a glyph or picture, cuts the result to
 * a rounded shape with a border, applies the clip and last mixes toward grey. Coverage scales all
 * four channels alike, which keeps premultiplied colors premultiplied.
 */
#pragma once

#include <string_view>

// The shaders of the UI. `UiVertex` explains their inputs.

namespace qa {

// Places are in pixels: on a screen 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5. The `flat`
// outputs are not interpolated but taken from one vertex of the triangle, so the corners of a quad
// must agree on them.
inline constexpr std::string_view UiVertexShader = R"(
uniform vec2 screenPixels;

layout(location = 0) in vec4 inPlace;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inLook;
layout(location = 4) in vec4 inShape;
layout(location = 5) in vec4 inRadii;
layout(location = 6) in vec4 inBorderColor;
layout(location = 7) in vec4 inClip;
layout(location = 8) in vec4 inClipRadii;

out vec4 localAndUv;
out vec4 color;
flat out vec4 look;
flat out vec4 shape;
flat out vec4 radii;
flat out vec4 borderColor;
flat out vec4 clip;
flat out vec4 clipRadii;

void main() {
    gl_Position = vec4(inPlace.xy / screenPixels * 2.0 - 1.0, 0.0, 1.0);
    localAndUv = vec4(inPlace.zw, inUv);
    color = inColor;
    look = inLook;
    shape = inShape;
    radii = inRadii;
    borderColor = inBorderColor;
    clip = inClip;
    clipRadii = inClipRadii;
}
)";

/// For the inside of a large plate.
inline constexpr std::string_view UiFlatFragmentShader = R"(
in vec4 color;
out vec4 result;

void main() {
    result = color;
}
)";

// `Depth` is positive inside: a half size of (50, 20) with radius 10 gives 20 at the middle, the
// distance to the nearest edge. `Cover` makes that a one-pixel ramp, 0.5 on the edge itself;
// dividing by `shape.z` widens it, so 8 fades from -4 to 4. The border fills what lies between the
// outer cover and the one `shape.w` further in. Radii run clockwise from the top left. A slice
// under a half turn is where two half-planes overlap, a larger one is their union.
inline constexpr std::string_view UiFragmentShader = R"(
uniform sampler2D sprites;
uniform sampler2D glyphs;

in vec4 localAndUv;
in vec4 color;
flat in vec4 look;
flat in vec4 shape;
flat in vec4 radii;
flat in vec4 borderColor;
flat in vec4 clip;
flat in vec4 clipRadii;

out vec4 result;

const float Picture = 1.0;
const float Glyph = 2.0;
const float HalfTurn = 3.14159265;

// How far the point is inside a rounded rectangle about the origin.
float Depth(vec2 point, vec2 halfSize, vec4 corners) {
    vec2 side = point.y > 0.0 ? corners.xy : corners.wz;
    float radius = point.x > 0.0 ? side.y : side.x;
    vec2 beyond = abs(point) - halfSize + radius;
    return radius - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
}

float Cover(float depth) {
    return clamp(depth + 0.5, 0.0, 1.0);
}

// How far the point is inside the slice that runs clockwise from the top.
float SliceDepth(vec2 point, float angle) {
    float beforeEnd = point.y * sin(angle) - point.x * cos(angle);
    return angle < HalfTurn ? min(point.x, beforeEnd) : max(point.x, beforeEnd);
}

vec4 Shaped(vec4 paint) {
    float depth = Depth(localAndUv.xy, shape.xy, radii);
    float cover = Cover(depth / shape.z);
    if (shape.z > 1.0) {
        cover = smoothstep(0.0, 1.0, cover);
    }
    float inner = shape.w > 0.0 ? min(Cover(depth - shape.w), cover) : cover;
    paint = paint * inner + borderColor * (cover - inner);
    if (look.z > 0.0) {
        paint *= Cover(SliceDepth(localAndUv.xy, look.z));
    }
    return paint;
}

void main() {
    vec4 paint = color;
    if (look.x == Glyph) {
        paint *= Cover((textureLod(glyphs, localAndUv.zw, 0.0).r - 0.5) * shape.x + shape.y);
    }
    if (look.x == Picture) {
        paint *= textureLod(sprites, localAndUv.zw, look.y);
    }
    if (shape.z > 0.0) {
        paint = Shaped(paint);
    }
    if (clip.z > 0.0) {
        paint *= Cover(Depth(gl_FragCoord.xy - clip.xy, clip.zw, clipRadii));
    }
    result = vec4(mix(paint.rgb, vec3(dot(paint.rgb, vec3(0.299, 0.587, 0.114))), look.w), paint.a);
}
)";

} // namespace qa

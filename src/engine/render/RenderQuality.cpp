/*
 * Chooses sample count and shadow settings for the current GL context. `Detect` gives known
 * software renderers a lighter set by their name and leaves the others to `Best`, which does not
 * look at the kind of renderer.
 */
#include "engine/render/RenderQuality.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include <GLES3/gl3.h>

namespace qa {

namespace {

constexpr std::array<std::string_view, 3> SoftwareRenderers{"llvmpipe", "softpipe", "SwiftShader"};
constexpr RenderQuality ForSoftware{.samples = 4, .shadowMapSize = {1024, 1280}, .shadowTaps = 1};
constexpr RenderQuality ForHardware{.samples = 8, .shadowMapSize = {2048, 2048}, .shadowTaps = 3};

std::string_view RendererName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (name == nullptr) {
        throw std::runtime_error("Cannot draw: there is no OpenGL ES 3.0 context");
    }
    return name;
}

} // namespace

RenderQuality RenderQuality::Detect() {
    // A match anywhere in the name counts, as drivers add details to it.
    const auto isInUse = [name = RendererName()](std::string_view software) {
        return name.find(software) != std::string_view::npos;
    };
    return std::ranges::any_of(SoftwareRenderers, isInUse) ? ForSoftware : Best();
}

RenderQuality RenderQuality::Best() {
    // Called only for its exception when there is no context.
    RendererName();
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    RenderQuality quality = ForHardware;
    // Where the driver allows 4 samples at most, the wanted 8 become 4.
    quality.samples = std::min(quality.samples, mostSamples);
    return quality;
}

} // namespace qa

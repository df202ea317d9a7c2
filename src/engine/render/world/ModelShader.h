#pragma once

#include "engine/render/gl/Shader.h"

namespace qa {

enum class Instancing { Off, On };

/// Lights and shades a `Batch`. Colours leave it multiplied by their opacity.
Shader MakeModelShader(Instancing instancing, int shadowTaps);

} // namespace qa

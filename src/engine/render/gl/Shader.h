#pragma once

#include <string_view>

#include "engine/object/Math.h"
#include "engine/render/gl/GlObject.h"

namespace qa {

/// A linked GL program.
class Shader {
public:
    /// The sources are GLSL ES 3.00 without the version line; floats are `highp` unless they say otherwise.
    /// Throws, with one line that holds `name`, when they do not compile or link.
    Shader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;
    /// These set a uniform of the shader in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GlObject<GlKind::Program> _program;
};

} // namespace qa

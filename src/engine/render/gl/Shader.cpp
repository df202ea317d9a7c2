/*
 * Compiles a vertex and a fragment stage, links them into one program and sets its uniforms by
 * name. A failure at either step reads the driver's log and throws it as one line. `Use` has to
 * come before `Set`, because GL writes uniforms to the program in use while the lookup asks this
 * one.
 */
#include "engine/render/gl/Shader.h"

#include <array>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/object/Strings.h"

namespace qa {

namespace {

constexpr GLsizei LongestLog = 1024;

[[noreturn]] void Fail(std::string_view name, std::string_view log) {
    throw std::runtime_error(
        fmt::format("The graphics driver refused the shader \"{}\": {}", name, ReplaceAll(Trim(log), "\n", "; ")));
}

void AttachStage(GLuint program, GLenum stage, std::string_view name, std::string_view source) {
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}", source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    // GL copies the text during this call, so `text` need not outlive the function. The null
    // lengths mean that it ends at its terminator.
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on while the program holds it.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    // The shader can still be asked after its deletion, because being attached keeps its name
    // valid.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, LongestLog> log{};
        glGetShaderInfoLog(shader, LongestLog, nullptr, log.data());
        Fail(name, log.data());
    }
}

} // namespace

Shader::Shader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
    // A throw from here on still frees the program, since `_program` is already built and its
    // destructor runs.
    AttachStage(_program, GL_VERTEX_SHADER, name, vertexSource);
    AttachStage(_program, GL_FRAGMENT_SHADER, name, fragmentSource);
    glLinkProgram(_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, LongestLog> log{};
        glGetProgramInfoLog(_program, LongestLog, nullptr, log.data());
        Fail(name, log.data());
    }
}

void Shader::Use() const {
    glUseProgram(_program);
}

void Shader::Set(const char* uniform, int value) const {
    // A name that the linked program does not use gives location -1, which GL ignores without an
    // error. That holds for all the overloads.
    glUniform1i(glGetUniformLocation(_program, uniform), value);
}

void Shader::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_program, uniform), value);
}

void Shader::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(_program, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(_program, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(_program, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, const Mat4& value) const {
    // No transpose, as glm stores matrices by column, just as GL reads them.
    glUniformMatrix4fv(glGetUniformLocation(_program, uniform), 1, GL_FALSE, &value[0].x);
}

} // namespace qa

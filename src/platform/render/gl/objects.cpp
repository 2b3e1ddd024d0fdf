/*
 * Builds shader programs and wraps a few state calls that the passes share. A Program compiles and
 * attaches both stages, then links them; when compiling or linking fails, refuse turns the
 * driver's log into a FatalError. The setters keep no state of their own.
 */
#include "platform/render/gl/objects.h"

#include <algorithm>
#include <array>

#include "platform/core/errors.h"

namespace platform::gl {
namespace {

// Shader and program logs are read by functions of one type, so this serves both. A longer log is
// cut to 299 characters and a closing zero.
[[noreturn]] void refuse(GLuint object, decltype(glGetShaderInfoLog) readLog) {
    std::array<char, 300> log{};
    readLog(object, GLsizei(log.size()), nullptr, log.data());
    std::ranges::replace(log, '\n', ' ');
    throw FatalError(std::string("the graphics driver refused a shader: ") + log.data());
}

void attachShader(GLuint program, GLenum stage, const std::string& source) {
    // The driver joins these texts in order, and GLSL ES wants the version line before all else,
    // so the header stays first.
    const std::array texts{"#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, GLsizei(texts.size()), texts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) refuse(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // The program still holds the attached shader, so it is freed only when the program is.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : name_(glCreateProgram()) {
    attachShader(name_, GL_VERTEX_SHADER, vertexSource);
    attachShader(name_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_);
    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) refuse(name_, glGetProgramInfoLog);
}

void setAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // This ties the bound GL_ARRAY_BUFFER to the bound vertex array, so both must be bound
    // beforehand. The buffer may be filled later.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, GLsizei(stride),
                          reinterpret_cast<const void*>(offset));
}

void setSampling(const Sampler& sampler, GLenum minFilter, GLenum wrap) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GLint(minFilter));
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GLint(wrap));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GLint(wrap));
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

}  // namespace platform::gl

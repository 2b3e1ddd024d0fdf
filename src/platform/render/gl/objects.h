#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <utility>

/// The part of the renderer that speaks to OpenGL ES. Outside this folder only renderer.cpp includes it.
namespace platform::gl {

/// Owns one name of a kind that `generate` makes and `destroy` frees.
template <auto generate, auto destroy>
class Object {
public:
    Object() { generate(1, &name_); }
    Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    ~Object() { destroy(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Image = Object<glGenTextures, glDeleteTextures>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Object<glGenSamplers, glDeleteSamplers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
public:
    /// The sources lack their version line. Throws a FatalError when the driver refuses them.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(name_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_;
};

/// Binds `buffer` and replaces all that it holds.
template <class Items>
void fill(GLenum target, const Buffer& buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(std::span(items).size_bytes()), std::data(items), usage);
}

/// Reads an attribute from the bound buffer. Bytes are read as 0 to 1.
void setAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset);
void setSampling(const Sampler& sampler, GLenum minFilter, GLenum wrap);
void setEnabled(GLenum capability, bool enabled);

}  // namespace platform::gl

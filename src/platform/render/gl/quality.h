#pragma once

#include <GLES3/gl3.h>

#include <array>

namespace platform::gl {

struct Quality {
    float resolution;  ///< a share of the screen's, each way
    int samples;       ///< 0 for no multisampling
    GLenum textureFilter;
    GLenum softwareFilter;  ///< in its place on a software driver, where blending mipmaps costs a sixth of a frame
    float anisotropy;
    float leastShine;  ///< duller surfaces are drawn matt
};

inline constexpr std::array<Quality, 3> qualities{{
    {.resolution = 0.6f,
     .samples = 0,
     .textureFilter = GL_LINEAR_MIPMAP_NEAREST,
     .softwareFilter = GL_LINEAR_MIPMAP_NEAREST,
     .anisotropy = 1,
     .leastShine = 2},
    {.resolution = 1,
     .samples = 0,
     .textureFilter = GL_LINEAR_MIPMAP_LINEAR,
     .softwareFilter = GL_LINEAR_MIPMAP_NEAREST,
     .anisotropy = 1,
     .leastShine = 0.09f},
    {.resolution = 1,
     .samples = 4,
     .textureFilter = GL_LINEAR_MIPMAP_LINEAR,
     .softwareFilter = GL_LINEAR_MIPMAP_LINEAR,
     .anisotropy = 8,
     .leastShine = 0.01f},
}};

}  // namespace platform::gl

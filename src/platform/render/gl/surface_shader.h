#pragma once

#include "platform/render/gl/objects.h"

namespace platform::gl {

/// The one shader that every surface is drawn with, from texture to finished pixel: there is no later pass.
struct SurfaceShader {
    /// Each costs something, so each mix of them is compiled apart.
    enum Feature { lightMapped = 1, sheen = 2, cutout = 4, mixes = 8 };

    explicit SurfaceShader(int features);

    Program program;
    GLint toClip = program.uniform("toClip");
    GLint eye = program.uniform("eye");
    GLint clarity = program.uniform("clarity");
    GLint pixelSize = program.uniform("pixelSize");

    GLint model = program.uniform("model");
    GLint lightMapPlace = program.uniform("lightMapPlace");
    GLint probe = program.uniform("probe");
    GLint lamp = program.uniform("lamp");

    GLint tint = program.uniform("tint");
    GLint textureOffset = program.uniform("textureOffset");
    GLint glow = program.uniform("glow");
    GLint shine = program.uniform("shine");
    GLint haze = program.uniform("haze");
};

}  // namespace platform::gl

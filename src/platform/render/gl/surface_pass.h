/*
 * Draws a Frame into whichever framebuffer is bound, with one compiled shader kept for each mix of
 * features. The caller binds the target and sets the viewport first, as Renderer does, and makes a
 * new pass whenever the quality level changes.
 */
#pragma once

#include "platform/render/gl/frame.h"
#include "platform/render/gl/quality.h"
#include "platform/render/gl/surface_shader.h"
#include "platform/render/graphics.h"

namespace platform::gl {

/// Hands a Frame to the driver.
class SurfacePass {
public:
    explicit SurfacePass(const Quality& quality);

    /// Over the whole of the bound framebuffer, which is `pixels` large.
    void draw(const Frame& frame, const View& view, const SceneLook& look, glm::ivec2 pixels);

private:
    const SurfaceShader& shaderFor(const Draw& draw);
    void setView(const SurfaceShader& shader, const View& view, const Fog& fog, glm::ivec2 pixels) const;
    void setInstance(const SurfaceShader& shader, const Instance& instance, Vec3 eye, glm::ivec2 pixels) const;
    void setMaterial(const SurfaceShader& shader, const Draw& draw, Vec3 haze) const;

    Quality quality_;
    bool handsOverInBatches_;
    // The index is the sum of the feature bits, so a light-mapped cutout without sheen, 1 + 4, has
    // place 5. An empty place is a mix that has not been compiled.
    std::array<std::optional<SurfaceShader>, SurfaceShader::mixes> shaders_;
    Sampler repeating_, clamped_, lightMapSampler_;
    VertexStore loose_;
    Buffer indices_;
};

}  // namespace platform::gl

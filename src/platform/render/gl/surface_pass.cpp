#include "platform/render/gl/surface_pass.h"

#include <GLES2/gl2ext.h>

#include <glm/gtc/type_ptr.hpp>

namespace platform::gl {
namespace {

/// The share of the way to the far plane at which things begin to fade.
constexpr float fadeStart = 0.68f;
/// A software driver sets up every triangle on this thread, and shades none of them until it is handed the lot. Handed
/// over in batches, one is shaded on the other threads while the next is set up: a fifth off the busiest frames.
constexpr std::size_t trianglesInABatch = 2000;
/// Where each Layer's slice of the depth buffer begins and ends.
constexpr Vec2 depthSlices[] = {{0, 0.05f}, {0.05f, 1}, {1, 1}};

bool driverSays(GLenum topic, std::string_view words) {
    return std::string_view(reinterpret_cast<const char*>(glGetString(topic))).find(words) != std::string_view::npos;
}

bool drawsInSoftware() {
    return driverSays(GL_RENDERER, "llvmpipe");
}

/// Mesa's software driver offers it too, but takes many seconds over a frame with a surface seen edge on.
bool offersAnisotropy() {
    return driverSays(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic") && !drawsInSoftware();
}

/// x + y × distance falls from 1 at `start` to 0 at `end`.
Vec2 falling(float start, float end) {
    return Vec2(end, -1) / std::max(end - start, 1e-3f);
}

/// Fog dims it as it dims the sky, which is drawn half way to the far plane.
Vec3 hazeOutdoors(const SceneLook& look, const View& view) {
    if (!look.fog.enabled) return look.skyHaze;
    const Vec2 clarity = falling(look.fog.start, look.fog.end);
    return glm::mix(look.fog.color, look.skyHaze, glm::clamp(clarity.x + clarity.y * view.farPlane / 2, 0.0f, 1.0f));
}

void setScissor(const Window& window, glm::ivec2 pixels) {
    const glm::ivec2 low(glm::floor((window.min + 1.0f) * 0.5f * Vec2(pixels)));
    const glm::ivec2 high(glm::ceil((window.max + 1.0f) * 0.5f * Vec2(pixels)));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

void drawTriangles(const Draw& draw) {
    glDrawElements(GL_TRIANGLES, GLsizei(draw.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(draw.firstIndex * sizeof(std::uint32_t)));
}

void drawDepthOnly(const Draw& draw) {
    glColorMask(false, false, false, false);
    glDepthMask(true);
    drawTriangles(draw);
    glColorMask(true, true, true, true);
    glDepthMask(false);
}

}  // namespace

// A tiling chip would have to store its tiles and read them back at each hand-over, so only the software driver gets
// them.
SurfacePass::SurfacePass(const Quality& quality) : quality_(quality), handsOverInBatches_(drawsInSoftware()) {
    const GLenum filter = drawsInSoftware() ? quality.softwareFilter : quality.textureFilter;
    setSampling(repeating_, filter, GL_REPEAT);
    setSampling(clamped_, filter, GL_CLAMP_TO_EDGE);
    setSampling(lightMapSampler_, GL_LINEAR, GL_CLAMP_TO_EDGE);
    if (offersAnisotropy()) glSamplerParameterf(repeating_, GL_TEXTURE_MAX_ANISOTROPY_EXT, quality.anisotropy);
}

void SurfacePass::draw(const Frame& frame, const View& view, const SceneLook& look, glm::ivec2 pixels) {
    const Vec3 haze = look.fog.enabled ? look.fog.color : look.background;
    const Vec3 openHaze = look.sky ? hazeOutdoors(look, view) : haze;
    glClearColor(haze.r, haze.g, haze.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glBindVertexArray(loose_.array);
    fill(GL_ARRAY_BUFFER, loose_.vertices, frame.looseVertices, GL_STREAM_DRAW);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices_, frame.indices, GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glDepthFunc(GL_LEQUAL);
    glPolygonOffset(-1, -2);
    glBindSampler(1, lightMapSampler_);

    const SurfaceShader* shader = nullptr;
    const Instance* instance = nullptr;
    std::size_t unsent = 0;
    for (const Draw& draw : frame.draws) {
        if (const SurfaceShader* wanted = &shaderFor(draw); wanted != shader) {
            setView(*(shader = wanted), view, look.fog, pixels);
            instance = nullptr;
        }
        if (draw.instance != instance) setInstance(*shader, *(instance = draw.instance), view.eye(), pixels);
        setMaterial(*shader, draw, instance->outdoors ? openHaze : haze);
        if (draw.isFadingSolid) drawDepthOnly(draw);
        drawTriangles(draw);
        if (handsOverInBatches_ && (unsent += draw.indexCount / 3) >= trianglesInABatch) {
            glFlush();
            unsent = 0;
        }
    }

    for (const GLenum capability : {GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_CULL_FACE, GL_BLEND, GL_POLYGON_OFFSET_FILL}) {
        glDisable(capability);
    }
    glDepthMask(true);
}

const SurfaceShader& SurfacePass::shaderFor(const Draw& draw) {
    const LiveMaterial& material = *draw.material;
    int features = 0;
    if (material.shader != Shader::additive) {
        if (draw.instance->lightMap) features |= SurfaceShader::lightMapped;
        if (material.shine >= quality_.leastShine) features |= SurfaceShader::sheen;
        if (material.shader == Shader::cutout) features |= SurfaceShader::cutout;
    }
    std::optional<SurfaceShader>& shader = shaders_[features];
    return shader ? *shader : shader.emplace(features);
}

void SurfacePass::setView(const SurfaceShader& shader, const View& view, const Fog& fog, glm::ivec2 pixels) const {
    const Vec4 clarity(fog.enabled ? falling(fog.start, fog.end) : Vec2(1, 0),
                       falling(fadeStart * view.farPlane, view.farPlane));
    shader.program.use();
    glUniformMatrix4fv(shader.toClip, 1, false, glm::value_ptr(view.toHorizon().toClip));
    glUniform3fv(shader.eye, 1, glm::value_ptr(view.pose.position));
    glUniform4fv(shader.clarity, 1, glm::value_ptr(clarity));
    glUniform2f(shader.pixelSize, 1 / float(pixels.x), 1 / float(pixels.y));
}

void SurfacePass::setInstance(const SurfaceShader& shader, const Instance& instance, Vec3 eye,
                              glm::ivec2 pixels) const {
    glBindVertexArray((instance.vertices ? *instance.vertices : loose_).array);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glFrontFace(glm::determinant(glm::mat3(instance.model)) < 0 ? GL_CCW : GL_CW);
    glDepthRangef(depthSlices[int(instance.layer)].x, depthSlices[int(instance.layer)].y);
    setScissor(instance.window, pixels);

    const Vec3 lamp = instance.lamp - eye;
    glUniformMatrix4fv(shader.model, 1, false, glm::value_ptr(instance.model));
    glUniform3fv(shader.lamp, 1, glm::value_ptr(lamp));
    if (instance.lightMap) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, instance.lightMap->image);
        glActiveTexture(GL_TEXTURE0);
        glUniform4fv(shader.lightMapPlace, 1, glm::value_ptr(instance.lightMapScaleOffset));
    }
}

void SurfacePass::setMaterial(const SurfaceShader& shader, const Draw& draw, Vec3 haze) const {
    const LiveMaterial& material = *draw.material;
    const bool additive = material.shader == Shader::additive;
    setEnabled(GL_CULL_FACE, !material.twoSided);
    setEnabled(GL_BLEND, material.isBlended());
    // Stains, rugs and labels lie flat on what is under them.
    setEnabled(GL_POLYGON_OFFSET_FILL, material.shader != Shader::opaque);
    glDepthMask(!material.isBlended());
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, draw.texture->image);
    glBindSampler(0, draw.texture->repeats ? repeating_ : clamped_);

    // What is added is never lit, and in the distance adds nothing.
    const AmbientCube light = additive ? AmbientCube{} : draw.instance->light;
    const Vec3 glow = additive && material.glow == Vec3(0) ? Vec3(1) : material.glow;
    if (additive) haze = Vec3(0);
    glUniform3fv(shader.probe, GLsizei(light.size()), glm::value_ptr(light.front()));
    glUniform3fv(shader.glow, 1, glm::value_ptr(glow));
    glUniform3fv(shader.haze, 1, glm::value_ptr(haze));
    glUniform4fv(shader.tint, 1, glm::value_ptr(material.color));
    glUniform2fv(shader.textureOffset, 1, glm::value_ptr(material.textureOffset));
    glUniform1f(shader.shine, material.shine);
}

}  // namespace platform::gl

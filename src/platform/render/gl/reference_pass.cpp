/*
 * Fills the bound framebuffer with one wall of random noise, textured, light mapped and fogged.
 * The constructor makes both pictures and settles which unit each is read from; draw then binds
 * them and issues four corners that the vertex shader works out from their numbers, with no vertex
 * buffer.
 */
#include "platform/render/gl/reference_pass.h"

#include "platform/core/random.h"

namespace platform::gl {
namespace {

// A wall that fills the screen and slants away to the right.
constexpr const char* vertexSource = R"(
out vec2 vPlace;
out float vRange;

void main() {
    vPlace = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vRange = 4.0 + 4.0 * vPlace.x;
    gl_Position = vec4(2.0 * vPlace - 1.0, 0.0, 1.0) * vRange;
}
)";

constexpr const char* fragmentSource = R"(
uniform sampler2D picture, lightMap;
in vec2 vPlace;
in float vRange;
out vec4 pixel;

void main() {
    vec3 lit = texture(picture, vPlace * vec2(4.0, 2.0)).rgb * texture(lightMap, vPlace).rgb;
    pixel = vec4(mix(lit, vec3(0.02), clamp(vRange / 25.0, 0.0, 1.0)), 1.0);
}
)";

TextureData noise(int size) {
    Random random;
    TextureData picture(size, size);
    for (Rgba8& pixel : picture.pixels) pixel = toBytes({random.unit(), random.unit(), random.unit(), 1});
    return picture;
}

}  // namespace

ReferencePass::ReferencePass() : program_(vertexSource, fragmentSource), picture_(noise(512)), lightMap_(noise(256)) {
    setSampling(pictureSampler_, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
    setSampling(lightMapSampler_, GL_LINEAR, GL_CLAMP_TO_EDGE);
    program_.use();
    // A uniform is set on the program in use, hence the call to use before it. The other sampler,
    // picture, keeps its default of unit 0.
    glUniform1i(program_.uniform("lightMap"), 1);
}

void ReferencePass::draw() const {
    program_.use();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, lightMap_.image);
    glBindSampler(1, lightMapSampler_);
    // Unit 0 comes last so that it is left active, as Overlay expects when it binds a texture.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture_.image);
    glBindSampler(0, pictureSampler_);
    glBindVertexArray(noVertices_);

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace platform::gl

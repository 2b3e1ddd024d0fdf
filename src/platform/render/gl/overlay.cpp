/*
 * Draws tinted, textured rectangles as plain triangles. Both draw and cover first pass their quads
 * to send, which turns them into corners, replaces the contents of the one shared buffer and
 * leaves the program and vertex array bound for the draw calls that follow. Textures go to
 * whichever unit is active but samplers to unit 0, so unit 0 must be active on entry.
 */
#include "platform/render/gl/overlay.h"

#include <cstddef>

namespace platform::gl {
namespace {

// The constructor describes this layout to the driver by offsets, so a change here needs a
// matching change there and in the shader's inputs.
struct Corner {
    Vec2 position, uv;
    Rgba8 tint;
};

/// From the bottom left.
constexpr std::array<Vec2, 6> quadCorners{{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}};

constexpr const char* vertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
out vec2 vUv;
out vec4 vTint;

void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    vUv = uv;
    vTint = tint;
}
)";

// The bias keeps lettering crisp when it is drawn smaller than it was made.
constexpr const char* fragmentSource = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vTint;
out vec4 pixel;

void main() {
    pixel = texture(picture, vUv, -0.5) * vTint;
}
)";

}  // namespace

Overlay::Overlay() : program_(vertexSource, fragmentSource) {
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    setAttribute(0, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    setAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    setAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, tint));
    setSampling(repeating_, GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT);
    setSampling(clamped_, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE);
    // Without mipmap filtering, cover can show an image that has only its full-size level.
    setSampling(plain_, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

void Overlay::draw(const DrawList& list, Store& store, glm::ivec2 pixels) {
    send(list.quads, pixels);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawList::Batch& batch : list.batches) {
        const StoredTexture& texture = store.texture(batch.texture);
        glBindTexture(GL_TEXTURE_2D, texture.image);
        glBindSampler(0, texture.repeats ? repeating_ : clamped_);
        // Batches count quads while the driver counts corners: first 2 and count 3 draw the 18
        // corners from 12 on.
        glDrawArrays(GL_TRIANGLES, GLint(batch.first * quadCorners.size()), GLsizei(batch.count * quadCorners.size()));
    }
    glDisable(GL_BLEND);
}

void Overlay::cover(const Image& image) {
    // The negative height cancels the flip in send: v = 1 - (1 - at.y) = at.y, so the bottom of
    // the screen reads v = 0, where a picture drawn by the driver has its bottom row.
    const DrawList::Quad upsideDown{.area = {0, 0, 1, 1}, .source = {0, 1, 1, -1}, .tint = Rgba8(255)};
    send({&upsideDown, 1}, Vec2(1));
    glBindTexture(GL_TEXTURE_2D, image);
    glBindSampler(0, plain_);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(quadCorners.size()));
}

void Overlay::send(std::span<const DrawList::Quad> quads, Vec2 screen) {
    std::vector<Corner> corners;
    corners.reserve(quads.size() * quadCorners.size());
    for (const auto& [area, source, tint] : quads) {
        for (const Vec2 at : quadCorners) {
            const Vec2 pixel{area.x + at.x * area.width, area.y + at.y * area.height};
            // Quads are placed from the bottom up, but their source runs from the top down, so the
            // upper corners read source.y and the lower ones source.y + source.height.
            const Vec2 uv{source.x + at.x * source.width, source.y + (1 - at.y) * source.height};
            // Pixels become clip space from -1 to 1: on a screen 800 wide, x = 200 gives 2 × 200 /
            // 800 - 1 = -0.5.
            corners.push_back({2.0f * pixel / screen - 1.0f, uv, tint});
        }
    }
    program_.use();
    glBindVertexArray(array_);
    fill(GL_ARRAY_BUFFER, corners_, corners, GL_STREAM_DRAW);
}

}  // namespace platform::gl

/*
 * Makes textures and a sphere in code, with no files read. softSpot() and skyDome() each compute
 * their result from constants, while mipmapsOf() calls halved() again and again, feeding each
 * result into the next call.
 */
#include "platform/render/stock.h"

namespace platform {
namespace {

// Averages blocks of 2 by 2 pixels. A side of length 1 stays 1, and there `right` or `down` is 0,
// so the same pixel is read twice instead of one past the edge.
TextureData halved(const TextureData& picture) {
    TextureData half(std::max(picture.width / 2, 1), std::max(picture.height / 2, 1));
    const int right = picture.width > 1, down = picture.height > 1;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const glm::uvec4 a(picture.at(2 * x, 2 * y)), b(picture.at(2 * x + right, 2 * y)),
                c(picture.at(2 * x, 2 * y + down)), d(picture.at(2 * x + right, 2 * y + down));
            glm::uvec4 mean = (a + b + c + d + 2u) / 4u;
            if (mean.a > 0 && mean.a < 255) {
                // Weighs colour by alpha. One opaque pixel of red 200 beside three clear black
                // ones gives alpha 64 and red 200, where the plain mean would give 50.
                mean = {glm::uvec3(a * a.a + b * b.a + c * c.a + d * d.a) / (a.a + b.a + c.a + d.a), mean.a};
            }
            half.at(x, y) = Rgba8(mean);
        }
    }
    return half;
}

}  // namespace

TextureData softSpot() {
    constexpr int size = 64;
    TextureData spot(size, size);
    spot.repeats = false;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Dividing by size - 1 puts pixels 0 and 63 exactly at -1 and 1. In the corners the
            // radius exceeds 1, but smoothstep clamps, so alpha stays 0.
            const float radius = glm::length(Vec2(x, y) * (2.0f / (size - 1)) - 1.0f);
            spot.at(x, y) = toBytes({1, 1, 1, 1 - glm::smoothstep(0.0f, 1.0f, radius)});
        }
    }
    return spot;
}

MeshData skyDome() {
    constexpr std::uint32_t columns = 48, rows = 24;
    MeshData dome;
    for (std::uint32_t row = 0; row <= rows; ++row) {
        // The last column repeats the first one's positions with u = 1 instead of 0, so the
        // texture does not run backwards across the seam.
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            dome.vertices.push_back(
                {.position = fromEuler({uv.y * 180 - 90, uv.x * 360, 0}) * axis::forward, .uv = uv});
        }
    }
    std::vector<std::uint32_t>& indices = dome.partFor({}).indices;
    for (std::uint32_t row = 0; row < rows; ++row) {
        for (std::uint32_t column = 0; column < columns; ++column) {
            const std::uint32_t above = row * (columns + 1) + column, below = above + columns + 1;
            indices.insert(indices.end(), {above, above + 1, below, below, above + 1, below + 1});
        }
    }
    return dome;
}

std::vector<TextureData> mipmapsOf(const TextureData& picture) {
    std::vector<TextureData> levels;
    // The picture itself is not in the list: 8 by 2 gives 4 by 1, 2 by 1 and 1 by 1, and a single
    // pixel gives none.
    for (const TextureData* last = &picture; last->pixels.size() > 1; last = &levels.back())
        levels.push_back(halved(*last));
    return levels;
}

}  // namespace platform

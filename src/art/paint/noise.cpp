/*
 * Makes all its noise from a hash of the seed and two whole numbers, with no state that advances,
 * so the order of calls does not matter. The fractal noise sums ever finer lattices and is then
 * brought to a common mean and spread. The broken surfaces give the distance to a joint in pixels
 * and a lot for the piece. Lattice lines and pieces are counted round the edges, which is what
 * lets the results tile.
 */
#include "art/paint/noise.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art::paint {
namespace {

// Works on unsigned numbers, which wrap on overflow, so negative arguments are fine too.
std::uint32_t scramble(std::uint32_t seed, int a, int b) {
    std::uint32_t bits = seed + std::uint32_t(a) * 0x9e3779b1u + std::uint32_t(b) * 0x85ebca77u;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return bits ^ bits >> 16;
}

/// Where a row or column of pixels lies between two lines of the lattice.
struct Span {
    int first, second;
    float offset, blend;
};

std::vector<Span> spans(int pixels, int cells, float shift) {
    std::vector<Span> result;
    for (int i = 0; i < pixels; ++i) {
        const float place = (float(i) / float(pixels) + shift) * float(cells), offset = glm::fract(place);
        result.push_back({int(place) % cells, (int(place) + 1) % cells, offset, ramp(0, 1, offset)});
    }
    return result;
}

/// One layer of gradient noise, shifted so that the lattices of the layers do not line up.
void addOctave(Field& field, const Noise& noise, Size cells, float strength) {
    std::vector<Vec2> slopes;
    for (int i = 0; i < cells.x * cells.y; ++i) slopes.push_back(Vec2(noise.lot(i, 1), noise.lot(i, 2)) - 0.5f);
    const auto columns = spans(noise.size.x, cells.x, noise.lot(0, 3));
    std::size_t pixel = 0;
    for (const Span& row : spans(noise.size.y, cells.y, noise.lot(0, 4))) {
        for (const Span& column : columns) {
            // A slope counts by the distance from its own line, hence the offset less 1 for the
            // right and the lower one.
            const auto along = [&](int line, float down) {
                const Vec2 left = slopes[line * cells.x + column.first], right = slopes[line * cells.x + column.second];
                return glm::mix(glm::dot(left, {column.offset, down}), glm::dot(right, {column.offset - 1, down}),
                                column.blend);
            };
            field[pixel++] +=
                strength * glm::mix(along(row.first, row.offset), along(row.second, row.offset - 1), row.blend);
        }
    }
}

// Needs a field that varies, since the spread is divided by: 1 and 3 have mean 2 and variance 1
// and become -1 and 1.
Field standardised(Field field) {
    double sum = 0, squares = 0;
    for (std::size_t i = 0; i < field.count(); ++i) {
        sum += field[i];
        squares += field[i] * field[i];
    }
    const double mean = sum / double(field.count()), variance = squares / double(field.count()) - mean * mean;
    return (std::move(field) + float(-mean)) * float(1 / std::sqrt(variance));
}

// Equal values are lowered by a quarter of `reach`, which is why callers pass four times their
// rounding; values at least `reach` apart give the plain minimum. The tiny term avoids 0 / 0 when
// `reach` is 0.
float smoothMin(float a, float b, float reach) {
    const float overlap = std::max(reach - std::abs(a - b), 0.0f);
    return std::min(a, b) - overlap * overlap / (4 * reach + 1e-6f);
}

}  // namespace

Noise Noise::other(int which) const {
    return {size, scramble(seed, which, -7)};
}

float Noise::lot(int a, int b) const {
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return float(scramble(seed, a, b) >> 8) * 0x1p-24f;
}

Field Noise::streaks(int alongU, int alongV, float roughness) const {
    Field field(size, 0.0f);
    Size cells(alongU, alongV);
    for (float strength = 1; strength > 0.015f; strength *= roughness, cells *= 2) {
        addOctave(field, other(alongU * 1009 + alongV).other(cells.x), cells, strength);
        // Checked after the layer is added, so there is at least one; it stops once features get
        // smaller than three pixels.
        if (cells.x * 3 > size.x || cells.y * 3 > size.y) break;
    }
    return standardised(std::move(field));
}

Field Noise::grit() const {
    Field field(size, 0.0f);
    for (std::size_t i = 0; i < field.count(); ++i) field[i] = lot(int(i), 5) - lot(int(i), 6);
    return field;
}

Cells Noise::cells(int alongU, int alongV, float rounding) const {
    const Size count(alongU, alongV);
    const Vec2 pitch = Vec2(size) / Vec2(count);
    const Grid<Vec3> sites(count, [&](Vec2 uv) {
        const int id = int(uv.x * float(alongU)) + int(uv.y * float(alongV)) * alongU;
        // The margin keeps the sites of neighbouring cells apart, so the direction between two of
        // them always has a length.
        return Vec3(0.08f + 0.84f * lot(id, 7), 0.08f + 0.84f * lot(id, 8), lot(id, 9));
    });
    Cells result{{size, 0.0f}, {size, 0.0f}};
    std::size_t pixel = 0;
    result.edge.edit([&](float& edge, Vec2 uv) {
        const Vec2 place = uv * Vec2(count);
        std::array<Vec2, 9> toSite;
        int nearest = 0;
        for (int i = 0; i < 9; ++i) {
            const Size cell = Size(place) + Size(i % 3 - 1, i / 3 - 1);
            const Vec3 site = sites.at(cell.x, cell.y);
            // Uses the cell before wrapping, so that a site beyond the edge is measured across it.
            toSite[i] = (Vec2(cell) + Vec2(site) - place) * pitch;
            if (glm::dot(toSite[i], toSite[i]) > glm::dot(toSite[nearest], toSite[nearest])) continue;
            nearest = i;
            result.lot[pixel] = site.z;
        }
        edge = float(size.x);
        for (int i = 0; i < 9; ++i) {
            if (i == nearest) continue;
            const Vec2 across = glm::normalize(toSite[i] - toSite[nearest]);
            // Distance to the line midway between two sites: with the nearest at (-2, 0) and
            // another at (6, 0) the joint is 2 pixels away.
            edge = smoothMin(edge, glm::dot(toSite[i] + toSite[nearest], across) / 2, rounding * 4);
        }
        ++pixel;
    });
    return result;
}

Cells Noise::courses(int alongU, int alongV, float stagger, float rounding) const {
    const Vec2 count(alongU, alongV);
    const auto place = [&](Vec2 uv) { return uv * count + Vec2(stagger * float(int(uv.y * count.y) % 2), 0); };
    const auto edge = [&](Vec2 uv) {
        const Vec2 inside = (0.5f - glm::abs(glm::fract(place(uv)) - 0.5f)) * Vec2(size) / count;
        return smoothMin(inside.x, inside.y, rounding * 4);
    };
    // The remainder gives a piece that a shifted course carries over the edge the same lot on both
    // sides.
    return {{size, edge}, {size, [&](Vec2 uv) { return lot(int(place(uv).x) % alongU, int(place(uv).y)); }}};
}

}  // namespace art::paint

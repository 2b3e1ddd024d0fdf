/*
 * Paints the light map chart by chart, with one `ChartPainter` to a chart. `cover` finds the
 * nearest face for the spots of each texel, `lightRow` lights them, `joinRow` marks neighbours
 * that may share light, and `smoothAndWrite` evens out the noise and stores the bytes. Each step
 * must be done for the whole chart before the next begins. Workers write to one map without a
 * lock, so charts and their borders must not overlap.
 */
#include "baking/light/light_map.h"

#include "baking/light/fill.h"

namespace baking {

using namespace platform;

namespace {

/// Where in a texel its spots lie. The first two serve alone in a draft.
constexpr std::array<Vec2, 4> spotOffsets{{{-0.36f, -0.14f}, {0.36f, 0.14f}, {0.14f, -0.36f}, {-0.14f, 0.36f}}};
/// How far outside a face, in texels, a texel can lie and still be blended into it.
constexpr float blendReach = 1.5f;

// Starts at the limit with no face, so that a face farther off never replaces it. A distance of 0
// means inside the face.
struct Nearest {
    float distance = blendReach;
    const Face* face = nullptr;
    Vec3 weights{0};
};

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Nearest nearestOn(const Face& face, const std::array<Vec2, 3>& corners, Vec2 point) {
    const Vec2 a = corners[0] - point, b = corners[1] - point, c = corners[2] - point;
    const Vec3 areas{cross(b, c), cross(c, a), cross(a, b)};
    // Dividing by the sum cancels the sign, so faces may wind either way. For corners (0, 0), (4,
    // 0), (0, 4) and point (1, 1) the areas 8, 4, 4 give weights 0.5, 0.25, 0.25.
    const Vec3 weights = areas / (areas.x + areas.y + areas.z);
    // A face that is flat in the chart has areas that sum to 0. Its weights are then infinite or
    // not numbers, fail this test, and leave the face to the edges below.
    if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0 && largest(weights) <= 1) return {0, &face, weights};

    Nearest best;
    for (int from = 0; from < 3; ++from) {
        const int to = (from + 1) % 3;
        const Vec2 edge = corners[to] - corners[from];
        const float share =
            glm::clamp(glm::dot(point - corners[from], edge) / (glm::dot(edge, edge) + 1e-12f), 0.f, 1.f);
        const float distance = glm::distance(corners[from] + edge * share, point);
        if (distance >= best.distance) continue;
        // This also sets the weights back to 0, so that the corner off this edge has no part in
        // the blend.
        best = {distance, &face};
        best.weights[from] = 1 - share;
        best.weights[to] = share;
    }
    return best;
}

/// The texels of one chart while they are being lit.
class ChartPainter {
public:
    ChartPainter(const Chart& chart, const LightField& field, const Quality& quality)
        : chart_(chart), field_(field), quality_(quality), texels_(std::size_t(chart.texels.x) * chart.texels.y) {}

    void cover(const Face& face);
    void lightRow(int y);
    void joinRow(int y);
    void smoothAndWrite(TextureData& map);

private:
    struct Texel {
        std::array<Nearest, spotOffsets.size()> nearest;
        std::optional<Spot> spot;  ///< none if it is off the faces or buried
        Vec3 direct{0}, indirect{0};
        std::array<bool, 2> joined{};  ///< to the next in x and in y: they face alike and nothing stands between
    };

    Texel& at(int x, int y) { return texels_[std::size_t(y) * chart_.texels.x + x]; }
    void smooth(Vec3 Texel::*light, float strength);

    const Chart& chart_;
    const LightField& field_;
    const Quality& quality_;
    std::vector<Texel> texels_;
};

void ChartPainter::cover(const Face& face) {
    const std::array corners{chart_.project(face.corners[0]), chart_.project(face.corners[1]),
                             chart_.project(face.corners[2])};
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(corners[0], glm::min(corners[1], corners[2]))), 0);
    // Texel x stands at place x, so a face from 2.3 to 5.7 is tried on texels 2 to 6, one row
    // beyond it at most.
    const glm::ivec2 high =
        glm::min(glm::ivec2(glm::max(corners[0], glm::max(corners[1], corners[2]))) + 1, chart_.texels - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            for (int i = 0; i < quality_.spotsPerTexel; ++i) {
                Nearest& best = at(x, y).nearest[i];
                if (best.distance == 0) continue;
                const Nearest candidate = nearestOn(face, corners, Vec2(x, y) + spotOffsets[i]);
                // On a tie the earlier face stays, so the result hangs on the order of the chart's
                // faces.
                if (candidate.distance < best.distance) best = candidate;
            }
        }
    }
}

void ChartPainter::lightRow(int y) {
    // The extent runs from the first texel's middle to the last one's, so 5 texels make 4 steps. A
    // chart needs at least 2 each way.
    const Vec2 texelSize = chart_.extent / Vec2(chart_.texels - 1);
    const float reach = blendReach * std::min(std::max(texelSize.x, texelSize.y), 0.25f);
    // A narrow chart has few neighbours to be smoothed with.
    const int rays = quality_.texelRays * (chart_.texels.y <= 3 ? 3 : 2) / 2;
    std::vector<Spot> spots;
    for (int x = 0; x < chart_.texels.x; ++x) {
        Texel& texel = at(x, y);
        spots.clear();
        for (const Nearest& nearest : texel.nearest) {
            if (!nearest.face) continue;
            const auto spot = field_.tracer().inTheOpen(nearest.face->spotAt(nearest.weights), reach);
            if (spot) spots.push_back(*spot);
        }
        if (spots.empty()) continue;
        // Neighbours take sets of rays that complement each other, so that smoothing cancels most of the noise.
        const Vec2 shift =
            glm::fract(Vec2(0.7548777f, 0.4142136f) * float(x) + Vec2(0.5698403f, 0.7320508f) * float(y));
        // The first spot in the open stands for the whole texel when `joinRow` compares
        // neighbours.
        texel.spot = spots[0];
        texel.direct = field_.direct(spots);
        texel.indirect = field_.indirect(spots, rays, shift);
    }
}

// Reads row y + 1 as well, so all rows must be lit beforehand.
void ChartPainter::joinRow(int y) {
    const auto areJoined = [this](const Texel& a, const Texel& b) {
        constexpr float lift = 0.03f;
        // A dot product of 0.9 allows normals about 26 degrees apart.
        return a.spot && b.spot && glm::dot(a.spot->normal, b.spot->normal) > 0.9f &&
               field_.tracer().canSee(a.spot->position + a.spot->facing * lift,
                                      b.spot->position + b.spot->facing * lift);
    };
    for (int x = 0; x < chart_.texels.x; ++x) {
        // The last column and row are never joined onward, which keeps `i + step` in `smooth`
        // within the chart.
        at(x, y).joined = {x + 1 < chart_.texels.x && areJoined(at(x, y), at(x + 1, y)),
                           y + 1 < chart_.texels.y && areJoined(at(x, y), at(x, y + 1))};
    }
}

/// Lets light flow between joined texels, first along x and then along y.
void ChartPainter::smooth(Vec3 Texel::*light, float strength) {
    std::vector<Vec3> flow(texels_.size());
    for (const int axis : {0, 1}) {
        const std::size_t step = axis == 0 ? 1 : chart_.texels.x;
        for (std::size_t i = 0; i < texels_.size(); ++i) {
            // All flows come from the old values before any is applied, so the order of texels
            // does not matter. What one gains the other loses: at strength 0.25, a row of 0, 1, 0
            // becomes 0.25, 0.5, 0.25.
            if (texels_[i].joined[axis]) flow[i] = (texels_[i + step].*light - texels_[i].*light) * strength;
        }
        for (std::size_t i = 0; i < texels_.size(); ++i) {
            // On the second axis `flow` still holds values of the first wherever texels are not
            // joined.
            if (!texels_[i].joined[axis]) continue;
            texels_[i].*light += flow[i];
            texels_[i + step].*light -= flow[i];
        }
    }
}

void ChartPainter::smoothAndWrite(TextureData& map) {
    smooth(&Texel::direct, 0.12f);
    for (int pass = 0; pass < quality_.smoothingPasses; ++pass) smooth(&Texel::indirect, 0.25f);

    std::vector<MaybeLight> light;
    for (const Texel& texel : texels_) light.push_back(texel.spot ? texel.direct + texel.indirect : MaybeLight());
    // The gaps must be filled here, since each entry is dereferenced below.
    fillGridGaps(light, {chart_.texels, 1}, field_.leastLight());
    for (int y = -1; y <= chart_.texels.y; ++y) {
        for (int x = -1; x <= chart_.texels.x; ++x) {
            // The ring around the chart repeats its edge, so that filtered lookups there do not
            // blend in texels from outside.
            const glm::ivec2 from = glm::clamp(glm::ivec2(x, y), glm::ivec2(0), chart_.texels - 1);
            map.at(chart_.corner.x + x, chart_.corner.y + y) = encodeLight(*light[from.y * chart_.texels.x + from.x]);
        }
    }
}

}  // namespace

Rgba8 encodeLight(Vec3 light) {
    // The divisor is never below `brightestLight`. Light of twice that, with half as much green as
    // red, ends with red at 1 and green at 0.5 before `toScreen`.
    return toBytes(Color(toScreen(light / std::max(largest(light), brightestLight)), 1));
}

TextureData blankLightMap(const Atlas& atlas) {
    TextureData map(atlas.size.x, atlas.size.y, Rgba8(255));
    map.repeats = false;
    return map;
}

TextureData paintLightMap(const Atlas& atlas, std::span<const Face> faces, const LightField& field,
                          const Quality& quality, Workers& workers) {
    TextureData map = blankLightMap(atlas);
    workers.forEach(atlas.charts.size(), [&](std::size_t index) {
        const Chart& chart = atlas.charts[index];
        ChartPainter painter(chart, field, quality);
        for (const std::size_t face : chart.faces) painter.cover(faces[face]);
        for (int y = 0; y < chart.texels.y; ++y) painter.lightRow(y);
        for (int y = 0; y < chart.texels.y; ++y) painter.joinRow(y);
        painter.smoothAndWrite(map);
    });
    return map;
}

}  // namespace baking

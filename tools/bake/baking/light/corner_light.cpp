#include "baking/light/corner_light.h"

#include <map>

#include "baking/light/fill.h"

namespace baking {

namespace {

/// The corners that meet in one place, each as 3 × face + corner.
using Junction = std::vector<std::size_t>;

/// Spots in the faces round a junction: near it if any is in the open there, otherwise farther in. A corner speaks
/// for much of its face, and the very corner is often in a crack.
std::vector<Spot> openSpots(std::span<const Face> faces, const Junction& junction, const Tracer& tracer) {
    constexpr std::size_t enough = 4;
    constexpr float reach = 0.05f;
    std::vector<Spot> spots;
    for (const float inward : {0.1f, 0.25f, 0.42f}) {
        for (const std::size_t corner : junction) {
            const Face& face = faces[corner / 3];
            Vec3 weights(inward), atCorner(0);
            weights[int(corner % 3)] = 1 - 2 * inward;
            atCorner[int(corner % 3)] = 1;
            Spot spot = face.spotAt(weights);
            spot.normal = face.spotAt(atCorner).normal;
            if (const auto open = tracer.inTheOpen(spot, reach)) spots.push_back(*open);
            if (spots.size() == enough) break;
        }
        if (!spots.empty()) break;
    }
    return spots;
}

}  // namespace

std::vector<Corners> lightCorners(std::span<const Face> faces, const LightField& field, const Quality& quality,
                                  Workers& workers) {
    std::map<CornerKey, std::size_t> junctionAt;
    std::vector<Junction> junctions;
    std::vector<std::size_t> junctionOf;
    for (std::size_t corner = 0; corner < faces.size() * 3; ++corner) {
        const auto [found, isNew] = junctionAt.try_emplace(keyOf(faces[corner / 3], int(corner % 3)), junctions.size());
        if (isNew) junctions.emplace_back();
        junctions[found->second].push_back(corner);
        junctionOf.push_back(found->second);
    }

    std::vector<MaybeLight> light(junctions.size());
    workers.forEach(junctions.size(), [&](std::size_t index) {
        const std::vector<Spot> spots = openSpots(faces, junctions[index], field.tracer());
        // All take the same set of rays: an error that neighbours share does not show as blotches.
        if (!spots.empty()) light[index] = field.direct(spots) + field.indirect(spots, quality.vertexRays);
    });
    fillGaps(light, field.leastLight(), [&](std::size_t index, const auto& visit) {
        for (const std::size_t corner : junctions[index]) {
            for (std::size_t other = 0; other < 3; ++other) visit(junctionOf[corner / 3 * 3 + other]);
        }
    });

    std::vector<Corners> result(faces.size());
    for (std::size_t i = 0; i < junctionOf.size(); ++i) result[i / 3][i % 3] = *light[junctionOf[i]];
    return result;
}

}  // namespace baking

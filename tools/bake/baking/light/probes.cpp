/*
 * Spreads a grid of probes over the volume and lights each from six directions. Probes outside the
 * boxes or buried in something stay empty until `fillGridGaps` fills them, which must happen
 * before they are copied to the grid.
 */
#include "baking/light/probes.h"

#include "baking/light/fill.h"

namespace baking {

using namespace platform;

namespace {

constexpr std::array<Vec3, 6> cubeFaces{axis::right, axis::left, axis::up, axis::down, axis::forward, axis::back};

ProbeGrid layOutGrid(std::span<const Bounds> volume) {
    constexpr float wallClearance = 0.55f, closestSpacing = 1.5f, mostProbes = 4000;
    Bounds whole;
    for (const Bounds& box : volume) whole.add(box);
    const Vec3 size = glm::max(whole.size() - 2 * wallClearance, 0.01f);
    // A space of 60 by 60 by 30 holds 4000 cubes of 27, so its spacing grows to 3. One of 30 by 20
    // by 3 keeps 1.5.
    const float spacing = std::max(closestSpacing, std::cbrt(size.x * size.y * size.z / mostProbes));
    // Rounds the number of gaps and adds one: 6 units at 1.5 make 5 probes. At least 2 each way
    // keep `placeOf` from dividing by 0.
    return {Bounds::around(whole.centre(), size), glm::max(glm::ivec3(size / spacing + 1.5f), 2)};
}

Vec3 placeOf(const ProbeGrid& grid, int index) {
    const glm::ivec3 counts = grid.counts;
    // x runs fastest, then y: with 5 by 4 to a layer, index 23 is (3, 0, 1).
    const Vec3 place(index % counts.x, index / counts.x % counts.y, index / (counts.x * counts.y));
    return grid.extent.min + grid.extent.size() * place / Vec3(counts - 1);
}

bool isInTheAir(Vec3 place, std::span<const Bounds> volume, const Tracer& tracer) {
    // The boxes may leave parts of the grid uncovered, and this cheap test spares those the rays.
    return std::ranges::any_of(volume, [&](const Bounds& box) { return box.contains(place); }) &&
           std::ranges::none_of(cubeFaces, [&](Vec3 way) {
               return tracer.isBuried({place, way, way});
           });
}

}  // namespace

ProbeGrid lightProbes(std::span<const Bounds> volume, const LightField& field, const Quality& quality,
                      Workers& workers) {
    if (volume.empty()) return {};
    ProbeGrid grid = layOutGrid(volume);
    grid.probes.resize(std::size_t(grid.counts.x) * grid.counts.y * grid.counts.z);

    std::array<std::vector<MaybeLight>, cubeFaces.size()> light;
    light.fill(std::vector<MaybeLight>(grid.probes.size()));
    workers.forEach(grid.probes.size(), [&](std::size_t index) {
        const Vec3 place = placeOf(grid, int(index));
        if (!isInTheAir(place, volume, field.tracer())) return;
        for (std::size_t face = 0; face < cubeFaces.size(); ++face) {
            const std::array spot{Spot{place, cubeFaces[face], cubeFaces[face]}};
            const Vec3 sum = field.direct(spot) + field.indirect(spot, quality.vertexRays / 2);
            // Scales all channels alike, so light above the limit keeps its hue. Each index writes
            // only its own entries, so workers need no lock.
            light[face][index] = sum / std::max(largest(sum) / brightestLight, 1.0f);
        }
    });

    for (std::size_t face = 0; face < cubeFaces.size(); ++face) {
        fillGridGaps(light[face], grid.counts, field.leastLight());
        for (std::size_t i = 0; i < grid.probes.size(); ++i) grid.probes[i][face] = *light[face][i];
    }
    return grid;
}

}  // namespace baking

/*
 * Lays out a light map: lit faces are gathered into groups, each group is projected onto a
 * rectangle, and the rectangles are sized and packed into one atlas. Flat-shaded faces are grouped
 * by plane and nearness, the others by smooth joins. Faces are sorted by area beforehand and the
 * grouping relies on it: the first face of a group is its largest, and the rest are measured
 * against it. Groups with only short edges are dropped, so their faces have no chart.
 */
#include "baking/light/charts.h"

#include <algorithm>
#include <bit>
#include <map>
#include <numeric>

namespace baking {

namespace {

using Group = std::vector<std::size_t>;

constexpr float sliverWidth = 0.06f;
constexpr int longestChart = 500;  // texels

// The limit is the cosine of about 1.8 degrees.
bool isFlatShaded(const Face& face) {
    return std::ranges::all_of(face.normals, [&](Vec3 normal) { return glm::dot(normal, face.facing) > 0.9995f; });
}

/// Splits faces of one plane into those that touch or nearly touch.
void splitIntoIslands(std::span<const Face> faces, Group plane, std::vector<Group>& groups) {
    const auto boundsOf = [&](std::size_t face) {
        Bounds bounds;
        for (const Vec3& corner : faces[face].corners) bounds.add(corner);
        return bounds.grown(0.03f);
    };
    // Reversed, so that the largest face is at the back and starts the next island.
    std::vector<std::pair<std::size_t, Bounds>> waiting;
    for (auto face = plane.rbegin(); face != plane.rend(); ++face) waiting.emplace_back(*face, boundsOf(*face));
    while (!waiting.empty()) {
        Group island{waiting.back().first};
        waiting.pop_back();
        // By index, because the island grows while it is walked and iterators would not survive
        // that.
        for (std::size_t i = 0; i < island.size(); ++i) {
            const Bounds reach = boundsOf(island[i]);
            std::erase_if(waiting, [&](const auto& other) {
                const bool touches = reach.overlaps(other.second);
                if (touches) island.push_back(other.first);
                return touches;
            });
        }
        groups.push_back(std::move(island));
    }
}

/// Groups by plane and not by shared edges: a wall that is built of many slabs must show no seam between them.
void groupFlatFaces(std::span<const Face> faces, const Group& flat, std::vector<Group>& groups) {
    std::map<std::array<int, 3>, std::vector<Group>> planesByFacing;
    for (const std::size_t index : flat) {
        const Face& face = faces[index];
        // Buckets by rough facing, which also keeps the two sides of a wall apart. The offset
        // holds axis directions off the bucket borders: 0 gives 0.43 and 1 gives 6.43, so small
        // errors leave them in buckets 0 and 6.
        const glm::ivec3 rough(glm::floor(face.facing * 6.0f + 0.43f));
        std::vector<Group>& planes = planesByFacing[{rough.x, rough.y, rough.z}];
        const auto found = std::ranges::find_if(planes, [&](const Group& plane) {
            const Face& first = faces[plane[0]];
            return first.twoSided == face.twoSided && std::ranges::all_of(face.corners, [&](Vec3 corner) {
                       return std::abs(glm::dot(corner - first.corners[0], first.facing)) < 0.002f;
                   });
        });
        (found != planes.end() ? *found : planes.emplace_back()).push_back(index);
    }
    for (auto& [facing, planes] : planesByFacing) {
        for (Group& plane : planes) splitIntoIslands(faces, std::move(plane), groups);
    }
}

/// Grows each group over smooth joins, for as long as the surface has not turned too far from where it began.
void groupCurvedFaces(std::span<const Face> faces, const Group& curved, std::vector<Group>& groups) {
    constexpr float leastAgreement = 0.75f;
    std::map<CornerKey, Group> facesAt;
    for (const std::size_t face : curved) {
        for (int corner = 0; corner < 3; ++corner) facesAt[keyOf(faces[face], corner)].push_back(face);
    }
    std::vector<bool> taken(faces.size());
    for (const std::size_t seed : curved) {
        if (taken[seed]) continue;
        taken[seed] = true;
        Group group{seed};
        for (std::size_t i = 0; i < group.size(); ++i) {
            for (int corner = 0; corner < 3; ++corner) {
                for (const std::size_t next : facesAt[keyOf(faces[group[i]], corner)]) {
                    // Measured against the seed and not the neighbour, so a tube is not wrapped
                    // whole into one chart; 0.75 allows about 41 degrees. A face refused here
                    // stays free for a later seed.
                    if (taken[next] || glm::dot(faces[next].facing, faces[seed].facing) < leastAgreement) continue;
                    taken[next] = true;
                    group.push_back(next);
                }
            }
        }
        groups.push_back(std::move(group));
    }
}

/// Projects along the first face's normal, turned to whichever of its edges gives the smallest rectangle.
Chart fitChart(std::span<const Face> faces, Group group) {
    const Face& first = faces[group[0]];
    Chart best;
    for (int edge = 0; edge < 3; ++edge) {
        const Vec3 along = glm::normalize(first.corners[(edge + 1) % 3] - first.corners[edge]);
        const Vec3 across = glm::cross(first.facing, along);
        Bounds cover;
        for (const std::size_t face : group) {
            for (const Vec3& at : faces[face].corners) cover.add(Vec3(glm::dot(at, along), glm::dot(at, across), 0));
        }
        // Chart::project divides by the extent, so it must not be zero.
        const Vec2 extent = glm::max(Vec2(cover.size()), 1e-4f);
        if (edge == 0 || extent.x * extent.y < best.extent.x * best.extent.y) {
            best = {{}, along, across, Vec2(cover.min), extent};
        }
    }
    // Puts the longer side on x, because the sliver tests take extent.y for the width.
    if (best.extent.y > best.extent.x) {
        best = {{}, best.across, best.along, {best.low.y, best.low.x}, {best.extent.y, best.extent.x}};
    }
    best.faces = std::move(group);
    return best;
}

/// Light may change along an edge, but its two ends cannot show it.
bool needsTexels(std::span<const Face> faces, const Chart& chart) {
    // Edges of single faces count, not the size of the chart. Two triangles that form a square of
    // 0.5 have a diagonal of 0.71 and get no texels, nor does a strip 0.04 wide and 1 long.
    const float longestEdge = chart.extent.y < sliverWidth ? 1.5f : 0.75f;
    return std::ranges::any_of(
        chart.faces, [&](std::size_t face) { return largest(edgeLengths(faces[face].corners)) > longestEdge; });
}

void chooseSizes(std::span<const Face> faces, const Quality& quality, std::vector<Chart>& charts) {
    // A backdrop counts as no more than a large floor and gets no more texels, so that it does not coarsen all else.
    constexpr float largestArea = 1500;
    std::vector<float> areas;
    // Starts above zero so that the division below holds even without charts.
    float total = 1;
    for (const Chart& chart : charts) {
        float area = 0;
        for (const std::size_t face : chart.faces) area += faces[face].area;
        areas.push_back(area);
        total += std::min(area, largestArea);
    }
    const float density = std::min(quality.texelsPerUnit, std::sqrt(float(quality.texelBudget) / total));
    for (std::size_t i = 0; i < charts.size(); ++i) {
        Chart& chart = charts[i];
        // A backdrop of 6000 gets sqrt(1500 / 6000) = 0.5 of the density each way, and so about
        // the texels of a floor of 1500.
        const float share = chart.extent.y < sliverWidth ? 0.5f : std::sqrt(std::min(largestArea / areas[i], 1.0f));
        // The outermost middles lie on the outline, so 12 steps need 13 texels: 3 units at a
        // density of 4 give 13.6, cut to 13. Fewer than 2 would leave `project` no step to scale
        // by.
        chart.texels = glm::clamp(glm::ivec2(chart.extent * density * share + 1.6f), 2, longestChart);
    }
}

/// Fills shelves from left to right, the tallest charts first.
void pack(Atlas& atlas) {
    std::ranges::stable_sort(atlas.charts, std::greater{}, [](const Chart& chart) { return chart.texels.y; });
    int area = 0, width = Atlas::whiteSquare;
    for (const Chart& chart : atlas.charts) {
        area += (chart.texels.x + 2) * (chart.texels.y + 2);
        width = std::max(width, chart.texels.x + 2);
    }
    // At least as wide as the widest chart with its border, so any chart fits on a fresh shelf. An
    // area of 90000 gives 300, raised to 512.
    width = int(std::bit_ceil(unsigned(std::max(width, int(std::sqrt(area))))));

    glm::ivec2 cursor{Atlas::whiteSquare, 0};
    // No later shelf may start above the end of the white square, as those begin at x = 0.
    int bottom = Atlas::whiteSquare;
    for (Chart& chart : atlas.charts) {
        if (cursor.x + chart.texels.x + 2 > width) cursor = {0, bottom};
        chart.corner = cursor + 1;
        cursor.x += chart.texels.x + 2;
        bottom = std::max(bottom, cursor.y + chart.texels.y + 2);
    }
    // The height is rounded up to a multiple of four: 129 becomes 132.
    atlas.size = {width, (bottom + 3) / 4 * 4};
}

}  // namespace

Atlas layOutCharts(std::span<const Face> faces, const Quality& quality) {
    Group largestFirst(faces.size());
    std::iota(largestFirst.begin(), largestFirst.end(), 0);
    // Stable, so that faces of equal area keep their order and the layout can be repeated.
    std::ranges::stable_sort(largestFirst, std::greater{}, [&](std::size_t face) { return faces[face].area; });
    Group flat, curved;
    for (const std::size_t face : largestFirst) {
        if (faces[face].lit) (isFlatShaded(faces[face]) ? flat : curved).push_back(face);
    }

    std::vector<Group> groups;
    groupFlatFaces(faces, flat, groups);
    groupCurvedFaces(faces, curved, groups);

    Atlas atlas;
    for (Group& group : groups) {
        Chart chart = fitChart(faces, std::move(group));
        if (needsTexels(faces, chart)) atlas.charts.push_back(std::move(chart));
    }
    chooseSizes(faces, quality, atlas.charts);
    pack(atlas);
    return atlas;
}

}  // namespace baking

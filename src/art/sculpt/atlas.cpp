#include "art/sculpt/atlas.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace art::sculpt {
namespace {

using namespace platform;

constexpr float gutter = 6;  ///< pixels between charts
constexpr float leastFacing = 0.38f;

struct Chart {
    std::span<Vertex> vertices;  ///< their uv is measured from the chart's corner, in units times detail
    Vec2 extent{0}, corner{0};
};

/// Groups the triangles into connected patches, each of which can be seen whole from one direction.
class Cutter {
public:
    explicit Cutter(const MeshData& mesh) : indices_(mesh.parts.at(0).indices) {
        for (std::size_t i = 0; i < indices_.size(); i += 3) {
            const auto corner = [&](int k) { return mesh.vertices[indices_[i + k]].position; };
            facings_.push_back(glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)) + 1e-14f));
            for (int k = 0; k < 3; ++k) owners_[{indices_[i + k], indices_[i + (k + 1) % 3]}] = i / 3;
        }
        taken_.resize(facings_.size());
    }

    /// The patch around `seed` that faces `view`; empty if the seed is taken or faces elsewhere.
    std::vector<std::size_t> patch(std::size_t seed, Vec3 view, float seedFacing) {
        std::vector<std::size_t> found;
        const auto take = [&](std::size_t triangle, float least) {
            if (taken_[triangle] || glm::dot(facings_[triangle], view) < least) return;
            taken_[triangle] = true;
            found.push_back(triangle);
        };
        take(seed, seedFacing);
        for (std::size_t next = 0; next < found.size(); ++next) {
            const std::uint32_t* corners = &indices_[found[next] * 3];
            for (int k = 0; k < 3; ++k) {
                const auto across = owners_.find({corners[(k + 1) % 3], corners[k]});
                if (across != owners_.end()) take(across->second, leastFacing);
            }
        }
        return found;
    }

private:
    const std::vector<std::uint32_t>& indices_;
    std::vector<Vec3> facings_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::size_t> owners_;
    std::vector<bool> taken_;
};

/// Projects the vertices along `view`, turned so as to take the least room and to lie on their long side.
Chart flatten(std::span<Vertex> vertices, Vec3 view, float detail) {
    const Quat facing = lookRotation(view, Vec3(view.y, view.z, view.x));
    Quat best = facing;
    Bounds tightest;
    for (float degrees = 0; degrees < 180; degrees += 15) {
        const Quat turn = glm::inverse(facing * aroundAxis(axis::forward, degrees));
        Bounds box;
        for (const Vertex& vertex : vertices) box.add(turn * vertex.position * detail);
        const Vec3 size = box.size();
        if (tightest.empty() || size.x * size.y * size.y < tightest.size().x * std::pow(tightest.size().y, 2)) {
            tightest = box;
            best = turn;
        }
    }
    for (Vertex& vertex : vertices) vertex.uv = best * vertex.position * detail - tightest.min;
    return {vertices, tightest.size()};
}

void cutIntoCharts(MeshData& mesh, float detail, std::vector<Chart>& charts) {
    const MeshData whole = mesh;
    Cutter cutter(whole);
    mesh.vertices.clear();
    mesh.vertices.reserve(whole.parts[0].indices.size());  // the charts point into it
    mesh.parts[0].indices.clear();
    // Charts grow first from triangles that face an axis squarely. The second round leaves none out.
    constexpr std::array views{axis::forward, axis::back, axis::left, axis::right, axis::up, axis::down};
    for (std::size_t pass = 0; pass < 2 * views.size(); ++pass) {
        const Vec3 view = views[pass % views.size()];
        for (std::size_t seed = 0; seed < whole.parts[0].indices.size() / 3; ++seed) {
            std::map<std::uint32_t, std::uint32_t> copies;
            for (const std::size_t triangle : cutter.patch(seed, view, pass < views.size() ? 0.9f : 0.57f)) {
                for (const std::uint32_t index : std::span(whole.parts[0].indices).subspan(triangle * 3, 3)) {
                    const auto [copy, isNew] = copies.try_emplace(index, std::uint32_t(mesh.vertices.size()));
                    if (isNew) mesh.vertices.push_back(whole.vertices[index]);
                    mesh.parts[0].indices.push_back(copy->second);
                }
            }
            if (!copies.empty()) charts.push_back(flatten(std::span(mesh.vertices).last(copies.size()), view, detail));
        }
    }
}

/// Lays the charts, tallest first, in rows. False if they do not fit at that scale.
bool shelve(std::vector<Chart>& charts, float scale, Vec2 size) {
    Vec2 cursor{0};
    float bottom = 0;
    for (Chart& chart : charts) {
        const Vec2 room = glm::ceil(chart.extent * scale) + gutter;
        if (cursor.x + room.x > size.x) cursor = {0, bottom};
        chart.corner = cursor + gutter / 2;
        cursor.x += room.x;
        bottom = std::max(bottom, cursor.y + room.y);
    }
    return bottom <= size.y;
}

}  // namespace

void unwrap(std::span<MeshData> meshes, std::span<const float> detail, glm::ivec2 size) {
    std::vector<Chart> charts;
    for (std::size_t i = 0; i < meshes.size(); ++i) cutIntoCharts(meshes[i], detail[i], charts);
    // Sorting by rough height keeps the charts of one mesh together, so that coarse mip levels mix like colours.
    std::ranges::stable_sort(charts, std::greater(),
                             [](const Chart& chart) { return std::ceil(2 * std::log2(chart.extent.y + 0.03f)); });

    float scale =
        float(size.x) / std::ranges::max(charts, {}, [](const Chart& chart) { return chart.extent.x; }).extent.x;
    do scale *= 0.98f;
    while (!shelve(charts, scale, size) && scale > 1e-3f);

    for (const Chart& chart : charts) {
        for (Vertex& vertex : chart.vertices) vertex.uv = (chart.corner + vertex.uv * scale) / Vec2(size);
    }
}

void bleed(TextureData& texture) {
    std::vector<glm::ivec2> front;
    for (int y = 0; y < texture.height; ++y) {
        for (int x = 0; x < texture.width; ++x) {
            if (texture.at(x, y).a != 0) front.emplace_back(x, y);
        }
    }
    for (std::size_t next = 0; next < front.size(); ++next) {
        const glm::ivec2 from = front[next];
        for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
            const glm::ivec2 to = glm::clamp(from + step, {0, 0}, {texture.width - 1, texture.height - 1});
            if (texture.at(to.x, to.y).a != 0) continue;
            texture.at(to.x, to.y) = texture.at(from.x, from.y);
            front.push_back(to);
        }
    }
}

}  // namespace art::sculpt

/*
 * Gives meshes their place in a shared texture. Each mesh is cut into patches that do not overlap
 * when seen along an axis, each patch is flattened into a chart, and all charts are sorted and
 * laid in rows at the largest scale tried that fits. Charts point into the vertices of their mesh,
 * so those must not move until the final uv are written. The cutter also uses the triangle
 * rasteriser, to notice overlaps.
 */
#include "art/sculpt/atlas.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace art::sculpt {
namespace {

using namespace platform;

constexpr float gutter = 6;  ///< pixels between charts
// The cosine of about 68 degrees. A slope that steep is drawn at 0.38 of its length.
constexpr float leastFacing = 0.38f;

Quat facing(Vec3 view) {
    // For a view along an axis, the shuffled copy is at right angles to it, so the two fix a
    // rotation.
    return lookRotation(view, Vec3(view.y, view.z, view.x));
}

struct Chart {
    std::span<Vertex> vertices;  ///< their uv is measured from the chart's corner, in units times detail
    // `extent` is in the units of uv. `corner` is in pixels, and shelve sets it anew at each try.
    Vec2 extent{0}, corner{0};
};

/// A coarse depth picture of a patch, which tells when a further triangle would lie over or under it.
class DepthPicture {
public:
    DepthPicture(const Bounds& bounds, Vec3 view)
        : toView_(glm::inverse(facing(view))), centre_(bounds.centre()), scale_(size / glm::length(bounds.size())) {}

    bool tryToAdd(std::array<Vec3, 3> corners) {
        // The scale fits the diagonal of the bounds into 900 pixels, so the shifted corners lie
        // between 0 and 900, and rasterise gets no negative ones.
        for (Vec3& corner : corners) corner = toView_ * (corner - centre_) * scale_ + size / 2;
        const Vec3 depths{corners[0].z, corners[1].z, corners[2].z};
        std::vector<std::pair<int, float>> covered;
        bool clashes = false;
        rasterise({corners[0], corners[1], corners[2]}, [&](int x, int y, Vec3 shares, bool) {
            const auto [pixel, depth] = covered.emplace_back(y * 2 * int(size) + x, glm::dot(depths, shares));
            const auto known = depths_.find(pixel);
            clashes |= known != depths_.end() && std::abs(known->second - depth) > steepest;
        });
        // Depths are kept only once the whole triangle has passed, so a refused one does not block
        // others. Neighbours share pixels along their seam, but at nearly the same depth.
        if (!clashes) depths_.insert(covered.begin(), covered.end());
        return !clashes;
    }

private:
    static constexpr float size = 900, steepest = 6;  ///< both in pixels

    Quat toView_;
    Vec3 centre_;
    float scale_;
    std::unordered_map<int, float> depths_;
};

/// Groups the triangles into connected patches, each of which can be seen whole from one direction.
class Cutter {
public:
    explicit Cutter(const MeshData& mesh)
        : vertices_(mesh.vertices), indices_(mesh.parts.at(0).indices), bounds_(mesh.bounds()) {
        for (std::size_t i = 0; i < indices_.size(); i += 3) {
            const auto corner = [&](int k) { return mesh.vertices[indices_[i + k]].position; };
            // The tiny offset spares a triangle without area a division by zero: it faces about
            // 0.577 along each axis.
            facings_.push_back(glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)) + 1e-14f));
            // Keyed by directed edge. A neighbour runs along the shared edge the other way, hence
            // the reversed lookup in `patch`. This needs one winding throughout, and shared
            // indices.
            for (int k = 0; k < 3; ++k) owners_[{indices_[i + k], indices_[i + (k + 1) % 3]}] = i / 3;
        }
        taken_.resize(facings_.size());
    }

    /// The patch around `seed` that faces `view`; empty if the seed is taken or faces elsewhere.
    std::vector<std::size_t> patch(std::size_t seed, Vec3 view, float seedFacing) {
        std::vector<std::size_t> found;
        DepthPicture picture(bounds_, view);
        const auto take = [&](std::size_t triangle, float least) {
            if (taken_[triangle] || glm::dot(facings_[triangle], view) < least) return;
            const auto corner = [&](int k) { return vertices_[indices_[triangle * 3 + k]].position; };
            if (!picture.tryToAdd({corner(0), corner(1), corner(2)})) return;
            taken_[triangle] = true;
            found.push_back(triangle);
        };
        take(seed, seedFacing);
        // `found` is also the queue and grows under this loop, so an iterator would not do.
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
    const std::vector<Vertex>& vertices_;
    const std::vector<std::uint32_t>& indices_;
    Bounds bounds_;
    std::vector<Vec3> facings_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::size_t> owners_;
    std::vector<bool> taken_;
};

/// Projects the vertices along `view`, turned so as to take the least room and to lie on their long side.
Chart flatten(std::span<Vertex> vertices, Vec3 view, float detail) {
    Quat best = facing(view);
    Bounds tightest;
    for (float degrees = 0; degrees < 180; degrees += 15) {
        const Quat turn = glm::inverse(facing(view) * aroundAxis(axis::forward, degrees));
        Bounds box;
        for (const Vertex& vertex : vertices) box.add(turn * vertex.position * detail);
        const Vec3 size = box.size();
        // The measure is area times height: 4 by 1 counts as 4, but 1 by 4 as 16. Half a circle of
        // turns is enough, since the other half gives the same boxes.
        if (tightest.empty() || size.x * size.y * size.y < tightest.size().x * std::pow(tightest.size().y, 2)) {
            tightest = box;
            best = turn;
        }
    }
    for (Vertex& vertex : vertices) vertex.uv = best * vertex.position * detail - tightest.min;
    return {vertices, tightest.size()};
}

void cutIntoCharts(MeshData& mesh, float detail, std::vector<Chart>& charts) {
    // The cutter holds references to its mesh, so it gets a copy while the original is emptied and
    // refilled.
    const MeshData whole = mesh;
    Cutter cutter(whole);
    mesh.vertices.clear();
    // A patch copies a vertex at most once for each index it uses, so this room is never outgrown
    // and the spans stay valid.
    mesh.vertices.reserve(whole.parts[0].indices.size());  // the charts point into it
    mesh.parts[0].indices.clear();
    // Charts grow first from triangles that face an axis squarely. The second round leaves none out.
    constexpr std::array views{axis::forward, axis::back, axis::left, axis::right, axis::up, axis::down};
    for (std::size_t pass = 0; pass < 2 * views.size(); ++pass) {
        const Vec3 view = views[pass % views.size()];
        for (std::size_t seed = 0; seed < whole.parts[0].indices.size() / 3; ++seed) {
            std::map<std::uint32_t, std::uint32_t> copies;
            // The largest part of a unit vector is at least 0.577, so at 0.57 one of the six views
            // takes any seed that is left; its depth picture is still empty and cannot refuse it.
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
        // On a page 100 wide, charts of 50 need 56 each, so the second starts a new row. Half the
        // gutter lies on either side.
        const Vec2 room = glm::ceil(chart.extent * scale) + gutter;
        if (cursor.x + room.x > size.x) cursor = {0, bottom};
        chart.corner = cursor + gutter / 2;
        cursor.x += room.x;
        // The order is only roughly by height, so a later chart in a row can still be the tallest.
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

    // Needs at least one chart. The scale starts where the widest would fill the width, and drops
    // by 2 percent a try.
    float scale =
        float(size.x) / std::ranges::max(charts, {}, [](const Chart& chart) { return chart.extent.x; }).extent.x;
    do scale *= 0.98f;
    while (!shelve(charts, scale, size) && scale > 1e-3f);

    for (const Chart& chart : charts) {
        for (Vertex& vertex : chart.vertices) vertex.uv = (chart.corner + vertex.uv * scale) / Vec2(size);
    }
}

void rasterise(const std::array<Vec2, 3>& corners, const PixelVisitor& visit) {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const auto [a, b, c] = corners;
    const float area = cross(b - a, c - a);
    if (std::abs(area) < 1e-6f) return;
    // A share is the distance from the opposite side divided by the triangle's height. This is 0.7
    // pixels, about half a pixel's diagonal, put as shares: 0.07 for a height of 10.
    const Vec3 slack = 0.7f * Vec3(glm::distance(b, c), glm::distance(c, a), glm::distance(a, b)) / std::abs(area);
    const glm::ivec2 low(glm::min(a, glm::min(b, c)) - 0.5f), high(glm::max(a, glm::max(b, c)) + 0.5f);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 p = Vec2(x, y) + 0.5f;
            // Dividing by the signed area makes the shares positive inside for either winding.
            const Vec3 shares = Vec3(cross(b - p, c - p), cross(c - p, a - p), cross(a - p, b - p)) / area;
            if (glm::any(glm::lessThan(shares, -slack))) continue;
            const Vec3 inside = glm::max(shares, 0.0f);
            // Just outside, negative shares become 0 and the rest are scaled to add up to 1. The
            // last argument is true if nothing was changed.
            visit(x, y, inside / (inside.x + inside.y + inside.z), inside == shares);
        }
    }
}

void bleed(TextureData& texture) {
    std::vector<glm::ivec2> front;
    for (int y = 0; y < texture.height; ++y) {
        for (int x = 0; x < texture.width; ++x) {
            if (texture.at(x, y).a != 0) front.emplace_back(x, y);
        }
    }
    // Spreads from all filled pixels at once, a step at a time, so a clear pixel takes its colour
    // from one of the nearest. The copied alpha marks it as done. A wholly clear texture stays as
    // it is.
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

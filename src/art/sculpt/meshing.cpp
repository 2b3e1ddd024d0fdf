/*
 * Turns a distance field into triangles. `Lattice` samples the form and finds one vertex for a
 * cell that the surface crosses; `meshSurface` puts a quad around each cut lattice edge and asks
 * for vertices as it goes, numbered by cell so that neighbouring quads share them. `smoothNormals`
 * is a separate step for when the positions are final.
 */
#include "art/sculpt/meshing.h"

#include <unordered_map>

namespace art::sculpt {
namespace {

using glm::ivec3;

void forEachIn(ivec3 from, ivec3 to, int step, const auto& visit) {
    for (int z = from.z; z < to.z; z += step) {
        for (int y = from.y; y < to.y; y += step) {
            for (int x = from.x; x < to.x; x += step) visit(ivec3(x, y, z));
        }
    }
}

/// A form sampled on a lattice, exactly near its surface and by its sign alone elsewhere.
class Lattice {
public:
    // Truncation loses less than a cell, and n + 2 nodes span n + 1 cells, so the bounds are
    // covered: 10.5 cells give 12 nodes, the last at 11. `size` must stay declared before
    // `values_`, whose length comes from it.
    Lattice(const Form& form, const Bounds& bounds, float cell)
        : size(ivec3(bounds.size() / cell) + 2), origin_(bounds.min), cell_(cell), values_(size.x * size.y * size.z) {
        constexpr int block = 4;
        forEachIn(ivec3(0), size, block, [&](ivec3 corner) {
            const float middle = form(place(Vec3(corner) + (block - 1) / 2.0f));
            // A node lies at most 1.5 * sqrt(3) = 2.6 cells from the middle of its block. If half
            // of a reading of 5.6 cells is error, 2.8 remain, so the block lies on one side and
            // one sample gives its sign.
            const bool isFar = std::abs(middle) > 1.4f * block * cell;
            forEachIn(corner, glm::min(corner + block, size), 1,
                      [&](ivec3 node) { values_[index(node)] = isFar ? middle : form(place(node)); });
        });
    }

    const ivec3 size;

    int index(ivec3 node) const { return (node.z * size.y + node.y) * size.x + node.x; }
    float at(ivec3 node) const { return values_[index(node)]; }

    /// The mean of the points where the surface cuts the edges of the cell whose lowest corner is `node`.
    Vec3 surfaceIn(ivec3 node) const {
        Vec4 sum{0};
        forEachIn(node, node + 2, 1, [&](ivec3 from) {
            for (int axis = 0; axis < 3; ++axis) {
                ivec3 to = from;
                // Zero counts as outside, here as in `meshSurface`. The two tests must agree, or a
                // quad could ask for a cell without a cut and `sum.w` would be 0.
                if (++to[axis] > node[axis] + 1 || (at(from) < 0) == (at(to) < 0)) continue;
                // Values of -1 and 3 put the cut at -1 / (-1 - 3) = 0.25 of the edge.
                sum += Vec4(glm::mix(Vec3(from), Vec3(to), at(from) / (at(from) - at(to))), 1);
            }
        });
        return place(Vec3(sum) / sum.w);
    }

private:
    Vec3 place(Vec3 node) const { return origin_ + node * cell_; }

    Vec3 origin_;
    float cell_;
    std::vector<float> values_;
};

}  // namespace

platform::MeshData meshSurface(const Form& form, const Bounds& bounds, float cell) {
    const Lattice lattice(form, bounds, cell);
    platform::MeshData mesh;
    std::vector<std::uint32_t>& indices = mesh.parts.emplace_back().indices;
    std::unordered_map<int, std::uint32_t> vertexOfCell;
    const auto vertexIn = [&](ivec3 node) {
        const auto [entry, isNew] = vertexOfCell.try_emplace(lattice.index(node), std::uint32_t(mesh.vertices.size()));
        if (isNew) mesh.vertices.push_back({.position = lattice.surfaceIn(node)});
        return entry->second;
    };

    // Every lattice edge that the surface cuts gets a quad between the four cells around it.
    forEachIn(ivec3(1), lattice.size - 1, 1, [&](ivec3 node) {
        // Nodes start at 1 and stop short of the last, so that `node - u - v` and `node + along`
        // stay on the lattice. A surface that runs out of the bounds is left open there.
        const bool isInside = lattice.at(node) < 0;
        for (int axis = 0; axis < 3; ++axis) {
            ivec3 along(0), u(0), v(0);
            along[axis] = u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
            if (isInside == (lattice.at(node + along) < 0)) continue;
            // The quad faces along the edge, which is outward if the edge leaves the form. If it
            // enters, swapping `u` and `v` reverses the winding.
            if (!isInside) std::swap(u, v);
            const std::array quad{vertexIn(node - u - v), vertexIn(node - v), vertexIn(node), vertexIn(node - u)};
            indices.insert(indices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
        }
    });
    return mesh;
}

void smoothNormals(platform::MeshData& mesh) {
    // The tiny start lets a vertex without triangles normalise to straight up instead of dividing
    // by zero.
    for (platform::Vertex& vertex : mesh.vertices) vertex.normal = Vec3(0, 1e-12f, 0);
    for (const platform::MeshPart& part : mesh.parts) {
        for (std::size_t i = 0; i < part.indices.size(); i += 3) {
            const auto corner = [&](int k) -> platform::Vertex& { return mesh.vertices[part.indices[i + k]]; };
            // The cross product is left unnormalised: its length is twice the area, so large
            // triangles weigh more.
            const Vec3 a = corner(0).position, facing = glm::cross(corner(1).position - a, corner(2).position - a);
            for (int k = 0; k < 3; ++k) corner(k).normal += facing;
        }
    }
    for (platform::Vertex& vertex : mesh.vertices) vertex.normal = glm::normalize(vertex.normal);
}

}  // namespace art::sculpt

/*
 * Combines, moves and scales props, and turns a build function into a shaded mesh recipe. Changing
 * a prop wraps its build function in another, so nothing is drawn until a Shape is passed in,
 * while sizes, solids and lights are recomputed at once. A model is built whole before its
 * crevices are darkened, since the shading needs the finished triangles.
 */
#include "art/kit/prop.h"

#include <algorithm>

#include "platform/core/hash.h"

namespace art {

using namespace platform;

namespace {

using Triangle = std::array<Vec3, 3>;

bool hits(const Triangle& triangle, Vec3 from, Vec3 reach) {
    const Vec3 ab = triangle[1] - triangle[0], ac = triangle[2] - triangle[0], offset = from - triangle[0];
    const Vec3 p = glm::cross(reach, ac), q = glm::cross(offset, ab);
    const float determinant = glm::dot(ab, p);
    const float u = glm::dot(offset, p), v = glm::dot(reach, q), t = glm::dot(ac, q);
    // The values are left multiplied by the determinant, which saves a division. A positive one
    // means the front is met; flat triangles and zero rays give 0 and miss. Hits beyond the ray's
    // length are refused by t < determinant.
    return determinant > 0 && u >= 0 && v >= 0 && u + v <= determinant && t > 0 && t < determinant;
}

/// Darkens each vertex by the share of short rays from it that meet the front of an opaque triangle.
void darkenCrevices(MeshData& mesh) {
    constexpr int rays = 16;
    constexpr float strength = 0.45f;
    // A mesh 1 across its diagonal gets rays 0.12 long; large ones stop at 0.25.
    const float reach = std::min(0.25f, glm::length(mesh.bounds().size()) * 0.12f);
    std::vector<std::pair<Bounds, Triangle>> blockers;
    for (const MeshPart& part : mesh.parts) {
        if (part.material.blending != Blending::opaque) continue;
        for (std::size_t i = 0; i < part.indices.size(); i += 3) {
            auto& [bounds, triangle] = blockers.emplace_back();
            for (std::size_t k = 0; k < 3; ++k) bounds.add(triangle[k] = mesh.vertices[part.indices[i + k]].position);
        }
    }
    std::vector<Triangle> near;
    for (Vertex& vertex : mesh.vertices) {
        // Starting slightly off the surface keeps a vertex from being shaded by its own triangles.
        const Vec3 from = vertex.position + vertex.normal * reach * 0.03f;
        near.clear();
        for (const auto& [bounds, triangle] : blockers) {
            // A ray is no longer than reach, so triangles whose grown bounds miss the start cannot
            // be hit.
            if (bounds.grown(reach).contains(from)) near.push_back(triangle);
        }
        Random random;
        float light = 1;
        for (int i = 0; i < rays; ++i) {
            const Vec3 ray = unitOrZero(vertex.normal + random.insideUnitSphere()) * reach;
            if (std::ranges::any_of(near, [&](const Triangle& t) { return hits(t, from, ray); }))
                light -= strength / rays;
        }
        // With 8 of 16 rays blocked the light is 0.775, and with all blocked 0.55. Alpha is kept.
        vertex.color = toBytes(fromBytes(vertex.color) * Color(Vec3(light), 1));
    }
}

Prop transformed(const Prop& prop, const Pose& pose, float scale) {
    const Mat4 matrix = pose.matrix(Vec3(scale));
    Prop result = prop;
    // The inner prop carries the build function alone, as solids and lights are transformed below.
    result.build = [inner = Prop{prop.build}, pose, scale](Shape& shape) { shape.at(pose).scaled(scale).add(inner); };
    // The size is that of the box round the turned box, so a turn can enlarge it: a unit square
    // turned by 45 degrees measures about 1.41 across.
    result.size = standing(prop.size).transformed(matrix).size();
    for (Bounds& solid : result.solids) solid = solid.transformed(matrix);
    for (PropLight& light : result.lights) {
        light.position = pose.apply(light.position * scale);
        light.direction = pose.rotation * light.direction;
    }
    return result;
}

}  // namespace

Prop Prop::with(const Prop& other, Vec3 at, float yaw) const {
    const Prop placed = other.moved(at, {0, yaw, 0});
    Prop both = *this;
    // The stated size stays that of the first prop, however far the second reaches.
    both.build = [first = Prop{build}, second = Prop{placed.build}](Shape& shape) {
        shape.add(first);
        shape.add(second);
    };
    both.solids.insert(both.solids.end(), placed.solids.begin(), placed.solids.end());
    both.lights.insert(both.lights.end(), placed.lights.begin(), placed.lights.end());
    return both;
}

Prop Prop::moved(Vec3 offset, Vec3 turn) const {
    return transformed(*this, {offset, fromEuler(turn)}, 1);
}

Prop Prop::scaled(float factor) const {
    return transformed(*this, {}, factor);
}

Prop Prop::passable() const {
    return {build, size, {}, lights};
}

MeshRecipe model(std::string name, std::function<void(Shape&)> build, std::source_location where) {
    // The seed comes from the name, so renaming a model changes its random details. It must be
    // taken before the name is moved away below.
    const auto make = [seed = digest(name), build = std::move(build)] {
        Shape shape(seed);
        shape.add(Prop{build});
        darkenCrevices(shape.mesh());
        return std::move(shape.mesh());
    };
    return {std::move(name), make, where};
}

}  // namespace art

/*
 * Keeps pens and turns facets into triangles of a mesh. Placement and styling methods copy the pen
 * and change the copy, while all copies point at one Work that holds the mesh and the generator.
 * Facets are built in the pen's own units, by flatFacet, skin or hand, and pass through emit,
 * which drops empty faces, has smooth fill in missing normals, applies the matrix, works out
 * texture coordinates and appends. Since emit and askew draw from the shared generator, the order
 * of calls affects the result.
 */
#include "art/kit/shape.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace art {

using namespace platform;

namespace {

// Compared with the length of a cross product, so it bounds twice the area, in the pen's units
// before its matrix applies.
constexpr float leastArea = 1e-7f;

/// A convex face's normal, as long as twice its area.
Vec3 areaNormal(const auto& facet) {
    // Fewer than three corners, or corners on one line, leave the sum at zero, which emit takes as
    // a face to drop.
    Vec3 sum{0};
    for (std::size_t i = 2; i < facet.size(); ++i) {
        sum += glm::cross(facet[i - 1].position - facet[0].position, facet[i].position - facet[0].position);
    }
    return sum;
}

std::array<long, 3> weldKey(Vec3 point) {
    return {std::lround(point.x * 4096), std::lround(point.y * 4096), std::lround(point.z * 4096)};
}

// Takes a point and normal in the mesh's space. On walls v runs down, and u changes sign with the
// side faced so that the texture does not read mirrored.
Vec2 projected(Vec3 point, Vec3 normal, bool across) {
    const Vec3 weight = glm::abs(normal);
    if (weight.y > std::max(weight.x, weight.z)) return across ? Vec2(point.z, point.x) : Vec2(point.x, point.z);
    // The margin gives walls at 45 degrees to the z branch, where rounding could otherwise pick a
    // different projection for each piece.
    if (weight.x > weight.z + 1e-3f) return {normal.x > 0 ? point.z : -point.z, -point.y};
    return {normal.z > 0 ? -point.x : point.x, -point.y};
}

}  // namespace

struct Shape::Work {
    MeshData mesh;
    Random random;
};

Shape::Shape(std::uint64_t seed)
    : work_(std::make_shared<Work>(Work{{}, Random(seed)})), material_(std::make_shared<Material>()) {}

Random& Shape::random() const {
    return work_->random;
}

MeshData& Shape::mesh() const {
    return work_->mesh;
}

Shape Shape::transformed(const Mat4& matrix) const {
    Shape pen = *this;
    // The new matrix goes on the right, so it acts first and in the frame already set:
    // scaled(2).at({1, 0, 0}) puts the origin at x = 2, at({1, 0, 0}).scaled(2) at x = 1.
    pen.matrix_ = matrix_ * matrix;
    return pen;
}

Shape Shape::at(Vec3 offset, Vec3 turn) const {
    return at(Pose{offset, fromEuler(turn)});
}

Shape Shape::at(const Pose& pose) const {
    return transformed(pose.matrix());
}

Shape Shape::scaled(Vec3 factors) const {
    return transformed(glm::scale(Mat4(1), factors));
}

Shape Shape::aimed(Vec3 from, Vec3 to) const {
    const Vec3 y = unitOrZero(to - from);
    // A direction with almost no x that is steeper than 30 degrees is already square to the x
    // axis. Near the vertical, cross(up, y) would shrink to nothing and could not give a stable x.
    const bool upright = std::abs(y.x) < 1e-3f && std::abs(y.y) > 0.5f;
    const Vec3 x = upright || y == Vec3(0) ? axis::right : glm::normalize(glm::cross(axis::up, y));
    return transformed(Mat4(Vec4(x, 0), Vec4(y, 0), Vec4(glm::cross(x, y), 0), Vec4(from, 1)));
}

Shape Shape::askew(float yaw, float tilt) const {
    // The braces fix the order of the three draws from left to right, which plain function
    // arguments would not.
    return turned({random().spread(tilt), random().spread(yaw), random().spread(tilt)});
}

std::array<Shape, 2> Shape::sides(float x) const {
    // The second offset is measured in the mirrored frame, so the same +x lands at -x.
    return {at({x, 0, 0}), mirrored().at({x, 0, 0})};
}

std::array<Shape, 4> Shape::corners(float x, float z) const {
    const auto corner = [&](float signX, float signZ) { return scaled({signX, 1, signZ}).at({x, 0, z}); };
    // The last pen flips two axes, which amounts to a half turn, so emit does not treat it as a
    // mirror.
    return {corner(1, 1), corner(-1, 1), corner(1, -1), corner(-1, -1)};
}

// Replaces the tint where `tinted` multiplies it, so a tint set before this call is lost. The
// material is copied, and the caller's may go.
Shape Shape::with(const Material& material, Color tint) const {
    Shape pen = *this;
    pen.material_ = std::make_shared<Material>(material);
    pen.tint_ = tint;
    return pen;
}

Shape Shape::tinted(Color tint) const {
    Shape pen = *this;
    pen.tint_ *= tint;
    return pen;
}

Shape Shape::varied(float amount) const {
    Shape pen = *this;
    pen.variation_ = amount;
    return pen;
}

Shape Shape::aligned(bool across) const {
    Shape pen = *this;
    pen.mapping_ = across ? Mapping::alignedAcross : Mapping::aligned;
    return pen;
}

Shape Shape::mapped(Vec2 topLeft, Vec2 bottomRight) const {
    Shape pen = *this;
    pen.mapping_ = Mapping::whole;
    pen.topLeft_ = topLeft;
    pen.bottomRight_ = bottomRight;
    return pen;
}

void Shape::add(const MeshData& mesh) const {
    // Only the placement applies here; the pen's material, tint and mapping do not.
    work_->mesh.append(mesh, matrix_);
}

/// Gives each corner the mean normal of the faces that meet there at less than `crease` degrees to its own.
void Shape::smooth(std::vector<Facet>& facets, float crease) {
    // Area normals are stored at full length, so larger faces weigh more in the mean. With a
    // crease of 0 the map stays empty and each face keeps its own normal.
    std::map<std::array<long, 3>, std::vector<Vec3>> meeting;
    if (crease > 0) {
        for (const Facet& facet : facets) {
            for (const Corner& corner : facet) meeting[weldKey(corner.position)].push_back(areaNormal(facet));
        }
    }
    const float limit = std::cos(glm::radians(crease));
    for (Facet& facet : facets) {
        const Vec3 own = glm::normalize(areaNormal(facet));
        for (Corner& corner : facet) {
            // Corners with a given normal keep it, though their faces still count toward their
            // neighbours' means.
            if (corner.normal != Vec3(0)) continue;
            Vec3 sum{0};
            for (const Vec3& other : meeting[weldKey(corner.position)]) {
                // At a crease of 80 the limit is about 0.17: the sides of a cube, whose dot
                // product is 0, stay sharp. Normalizing needs faces with area, so emit must drop
                // the others first.
                if (glm::dot(own, glm::normalize(other)) > limit) sum += other;
            }
            corner.normal = sum == Vec3(0) ? own : glm::normalize(sum);
        }
    }
}

void Shape::emit(std::vector<Facet> facets, float crease) const {
    // Written as a negation so that a face with NaN in it goes too. This comes before the draws
    // below, so an empty piece uses up no random numbers.
    std::erase_if(facets, [](const Facet& facet) { return !(glm::length(areaNormal(facet)) > leastArea); });
    if (facets.empty()) return;
    smooth(facets, crease);

    // The inverse transpose keeps normals square to their faces under uneven scaling. A negative
    // determinant means the matrix mirrors, which would turn the winding inside out.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix_)));
    const bool mirrors = glm::determinant(normalMatrix) < 0;
    // Drawn once per call, so all facets passed together share one cut of the texture and one
    // shade.
    const Vec2 offset{random().unit(), random().unit()};
    const Rgba8 color = toBytes(tint_ * Color(Vec3(1 - variation_ * random().unit()), 1));
    std::vector<Vertex>& vertices = mesh().vertices;
    std::vector<std::uint32_t>& indices = mesh().partFor(*material_).indices;

    // Measured over the whole piece, so that Mapping::whole stretches one picture across all its
    // facets.
    Bounds spread;
    for (const Facet& facet : facets) {
        for (const Corner& corner : facet) spread.add(Vec3(corner.uv, 0));
    }
    // Vertices are shared within one call only, and only when place, normal and texture
    // coordinates match exactly; the colour is the same for the piece.
    std::map<std::array<float, 8>, std::uint32_t> known;
    const auto indexOf = [&](const Corner& corner, Vec3 facing) {
        const Vec3 p = matrix_ * Vec4(corner.position, 1), n = glm::normalize(normalMatrix * corner.normal);
        Vec2 uv = corner.uv;
        if (mapping_ == Mapping::grain) {
            // These coordinates were measured before the matrix, so scaling a pen stretches its
            // grain; the projection below uses the placed point and does not.
            uv = uv / material_->tileSize + offset;
        } else if (mapping_ == Mapping::whole) {
            uv = glm::mix(topLeft_, bottomRight_, (uv - Vec2(spread.min)) / glm::max(Vec2(spread.size()), 1e-6f));
        } else {
            uv = projected(p, facing, mapping_ == Mapping::alignedAcross) / material_->tileSize;
        }
        const auto [entry, added] =
            known.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y}, std::uint32_t(vertices.size()));
        if (added) vertices.push_back({p, n, uv, color});
        return entry->second;
    };
    for (const Facet& facet : facets) {
        const Vec3 facing = glm::normalize(normalMatrix * areaNormal(facet));
        for (std::size_t i = 2; i < facet.size(); ++i) {
            // Swapping two corners undoes the flip of a mirroring matrix.
            const Corner &a = facet[0], &b = facet[mirrors ? i : i - 1], &c = facet[mirrors ? i - 1 : i];
            // A facet with area can still hold an empty triangle: a quad that touches a ring of
            // radius 0 has two corners in one place and yields a single triangle.
            if (glm::length(glm::cross(b.position - a.position, c.position - a.position)) <= leastArea) continue;
            indices.insert(indices.end(), {indexOf(a, facing), indexOf(b, facing), indexOf(c, facing)});
        }
    }
}

void smoothSeams(MeshData& mesh, float crease) {
    const float limit = std::cos(glm::radians(crease));
    std::map<std::array<long, 3>, std::vector<std::size_t>> meeting;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) meeting[weldKey(mesh.vertices[i].position)].push_back(i);
    // Means are collected apart and written back at the end, so no vertex is averaged with a
    // normal that is already smoothed.
    std::vector<Vec3> normals(mesh.vertices.size());
    for (const auto& [place, corners] : meeting) {
        for (const std::size_t i : corners) {
            const Vec3 own = mesh.vertices[i].normal;
            Vec3 sum{0};
            for (const std::size_t other : corners) {
                if (glm::dot(own, mesh.vertices[other].normal) > limit) sum += mesh.vertices[other].normal;
            }
            normals[i] = unitOrZero(sum) == Vec3(0) ? own : glm::normalize(sum);
        }
    }
    for (std::size_t i = 0; i < normals.size(); ++i) mesh.vertices[i].normal = normals[i];
}

/// A face textured by projection, its grain along the longer of the piece's `extent`s that lie in it.
Shape::Facet Shape::flatFacet(const Path& corners, Vec3 extent) {
    Facet facet;
    for (const Vec3& point : corners) facet.push_back({point});
    const Vec3 normal = areaNormal(facet), weight = glm::abs(normal);
    // The face is treated as lying square to its normal's strongest axis; the other two axes carry
    // the texture.
    const int through = weight.x > std::max(weight.y, weight.z) ? 0 : weight.y > weight.z ? 1 : 2;
    int along = (through + 1) % 3, across = (through + 2) % 3;
    if (extent[across] > extent[along]) std::swap(along, across);
    // Flips u to keep the texture from mirroring. A +z face that is longest in x gets u = -x and v
    // = -y, as `projected` gives it.
    const bool readsBackward = (normal[through] > 0) == (along == (through + 1) % 3);
    for (Corner& corner : facet)
        corner.uv = {corner.position[along] * (readsBackward ? -1.0f : 1.0f), -corner.position[across]};
    return facet;
}

std::vector<Shape::Facet> Shape::skin(const std::vector<Path>& rows) {
    if (rows.size() < 2) return {};
    const std::size_t width = rows[0].size();
    std::vector<float> along(width, 0), up(rows.size(), 0);
    for (std::size_t i = 1; i < width; ++i) {
        // The widest step among the rows sets each column, so a row that shrinks to a point does
        // not squeeze the texture.
        for (const Path& row : rows) along[i] = std::max(along[i], along[i - 1] + glm::distance(row[i], row[i - 1]));
    }
    for (std::size_t j = 1; j < rows.size(); ++j) {
        up[j] = up[j - 1];
        for (std::size_t i = 0; i < width; ++i) up[j] += glm::distance(rows[j][i], rows[j - 1][i]) / float(width);
    }
    const auto corner = [&](std::size_t i, std::size_t j) {
        return Corner{rows[j][i], along.back() > up.back() ? Vec2(-along[i], -up[j]) : Vec2(up[j], along[i])};
    };
    std::vector<Facet> facets;
    // Facets come out row by row, each with its first two corners on the earlier row and its last
    // two on the later. `lathe` relies on that order.
    for (std::size_t j = 1; j < rows.size(); ++j) {
        for (std::size_t i = 1; i < width; ++i) {
            facets.push_back({corner(i - 1, j - 1), corner(i, j - 1), corner(i, j), corner(i - 1, j)});
        }
    }
    return facets;
}

}  // namespace art

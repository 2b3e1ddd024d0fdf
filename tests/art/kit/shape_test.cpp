/*
 * Builds meshes whose volume, position or shading can be worked out by hand and compares them with
 * the result. For solids, measure adds up all the triangles, so a hole or a face turned inside out
 * shows in the totals. The later tests cover the direction of pictures, the joint movement of a
 * prop's mesh, solids and lights, and the darkening that model adds.
 */
#include "art/kit/shape.h"

#include <gtest/gtest.h>

#include "art/kit/prop.h"
#include "platform/assets/workshop.h"

namespace art {
namespace {

using platform::pi;

struct Measure {
    float volume = 0;  ///< negative when the faces look inward
    Vec3 gap{0};       ///< the sum of the faces' area vectors, which is zero on a closed shape
    bool normalsAgree = true;
};

Measure measure(const platform::MeshData& mesh) {
    Measure result;
    for (const auto& part : mesh.parts) {
        for (std::size_t i = 0; i < part.indices.size(); i += 3) {
            const auto vertex = [&](std::size_t k) { return mesh.vertices[part.indices[i + k]]; };
            const Vec3 a = vertex(0).position, facing = glm::cross(vertex(1).position - a, vertex(2).position - a);
            // The signed volume of the tetrahedron between the face and the origin. On a closed
            // mesh the parts outside the solid cancel out, so it may lie anywhere.
            result.volume += glm::dot(a, facing) / 6;
            result.gap += facing;
            for (std::size_t k = 0; k < 3; ++k) result.normalsAgree &= glm::dot(vertex(k).normal, facing) > 0;
        }
    }
    return result;
}

TEST(Shape, SolidsAreClosedAndFaceOutwardEvenWhenMirrored) {
    // The ell has an area of 3, and the square repeats its first point to close itself.
    const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, square{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    const struct {
        const char* name;
        float volume;
        std::function<void(const Shape&)> build;
    } cases[] = {
        {"box", 6,
         [](const Shape& s) {
             s.box({1, 0, 0}, {1, 2, 3});
         }},
        {"slab", 6,
         [](const Shape& s) {
             s.slab({1, 0, 0}, {1, 2, 3});
         }},
        {"bar", 5,
         [](const Shape& s) {
             // From the origin to (3, 4, 0) is a length of 5, and the section of 2 by 0.5 has an
             // area of 1.
             s.bar({0, 0, 0}, {3, 4, 0}, {2, 0.5f});
         }},
        {"rod", 2 * pi,
         [](const Shape& s) {
             s.rod({0, 1, 0}, {0, -1, 0}, 1, 32, true);
         }},
        {"square lathe", 4, [](const Shape& s) { s.cylinder(Vec3(0), 1, 1, 4); }},
        {"ellipsoid", 8 * pi,
         [](const Shape& s) {
             s.ellipsoid(Vec3(0), {1, 2, 3}, 32);
         }},
        {"ring", 4 * pi * pi,
         [](const Shape& s) {
             // A ring's volume is 2 * pi * pi * R * r * r, here with R = 2 and r = 1.
             s.tube(arc(Vec3(0), {2, 2}, 0, 360, 32), 1, 32);
         }},
        {"concave outline", 3, [&](const Shape& s) { s.extrude(ell, 1); }},
        {"clockwise outline", 3,
         [&](const Shape& s) {
             s.extrude({ell.rbegin(), ell.rend()}, 1);
         }},
        {"closed moulding", 12, [&](const Shape& s) { s.moulding(square, rectangle(2, 2)); }},
        {"open moulding", 5,
         [&](const Shape& s) {
             // Two arms of 2 and a mitred corner of 1 make 5.
             s.moulding(square, {{0, 0, -2}, {0, 0, 0}, {-2, 0, 0}});
         }},
        {"cushion", 2.4f,
         [](const Shape& s) {
             s.cushion(Vec3(0), {3, 4, 0.2f}, 0);
         }},
    };
    for (const auto& [name, volume, build] : cases) {
        // Mirroring reverses the winding of triangles. Unless the shape turns them back, the
        // volume comes out negative.
        for (const float mirror : {1.0f, -1.0f}) {
            SCOPED_TRACE(name);
            const Shape shape;
            // The moved and mirrored shape still adds to the mesh of the original, which is
            // measured next.
            build(shape.at({3, 1, 2}, {20, 40, 60}).scaled({mirror, 1, 1}));
            const Measure found = measure(shape.mesh());
            // The 4 percent leaves room for curves made of 32 flat pieces.
            EXPECT_NEAR(found.volume, volume, volume * 0.04f);
            EXPECT_LT(glm::length(found.gap), 1e-3f);
            EXPECT_TRUE(found.normalsAgree);
        }
    }
}

TEST(Shape, APictureReadsTheRightWayRoundFromTheFront) {
    const Shape shape;
    shape.picture(Vec3(0), {2, 2});
    ASSERT_EQ(shape.mesh().vertices.size(), 4u);
    for (const auto& vertex : shape.mesh().vertices) {
        // For someone facing the picture, positive x is on the left, so u starts there, and v
        // starts at the top.
        EXPECT_EQ(vertex.uv, Vec2(vertex.position.x > 0 ? 0 : 1, vertex.position.y > 0 ? 0 : 1));
        EXPECT_EQ(vertex.normal, platform::axis::forward);
    }
}

TEST(Prop, CarriesItsMeshSolidsAndLightsTogether) {
    const Bounds block{{0, 0, 1}, {1, 1, 3}};
    const Prop part{[=](Shape& shape) { shape.slab(block); }, block.size(), {block}, {{block.centre()}}};
    const Prop whole = Prop{}.with(part, {0, 2, 0}, 90).scaled(2);
    const Shape shape;
    shape.add(whole);
    for (const Vec3& centre :
         {shape.mesh().bounds().centre(), whole.solids.at(0).centre(), whole.lights.at(0).position}) {
        // The block's centre (0.5, 0.5, 2) turns to (2, 0.5, -0.5), moves up to (2, 2.5, -0.5) and
        // doubles to (4, 5, -1). Another order of steps would land elsewhere.
        EXPECT_LT(glm::distance(centre, Vec3(4, 5, -1)), 1e-4f);
    }
}

TEST(Model, DarkensWhatIsShutInAndLeavesTheRest) {
    const auto recipe = model("slot", [](Shape& shape) {
        shape.slab({0, -0.5f, 0}, {4, 1, 4});
        shape.slab({0, 0.55f, 0}, {1, 1, 1});
    });
    const platform::MeshData mesh = recipe.make(platform::Workshop());
    for (const auto& vertex : mesh.vertices) {
        if (vertex.normal.y == 0) continue;
        // The slabs are 0.05 apart. Only the upper one's underside, which faces down above height
        // 0, is expected to darken.
        const bool inSlot = vertex.normal.y < 0 && vertex.position.y > 0;
        EXPECT_EQ(vertex.color.r < 255, inSlot);
    }
}

}  // namespace
}  // namespace art

/*
 * Checks the furniture of the catalogue in two ways. Meshes are tested triangle by triangle with
 * expectSound, while blocks looks only at a prop's solids to learn whether a box of space is free.
 * A cabinet is tested as a carcass plus leaves and drawers, each with a resting pose, an opened
 * pose and a spot for an item.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue.h"

namespace art {
namespace {

// A failed ASSERT returns from this function only, so the caller still goes on to the next prop.
void expectSound(const Prop& prop) {
    const Shape shape;
    shape.add(prop);
    const platform::MeshData& mesh = shape.mesh();
    ASSERT_GT(mesh.triangleCount(), 0u);
    for (const auto& vertex : mesh.vertices) ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-3f);
    for (const auto& part : mesh.parts) {
        for (std::size_t i = 0; i < part.indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return mesh.vertices[part.indices[i + k]].position; };
            // A zero cross product means that the corners lie on one line or point.
            ASSERT_GT(glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))), 0);
        }
    }
    const Bounds seen = mesh.bounds().grown(0.1f);
    for (const Bounds& solid : prop.solids) EXPECT_TRUE(seen.contains(solid.min) && seen.contains(solid.max));
    for (const PropLight& light : prop.lights) EXPECT_TRUE(seen.contains(light.position));
}

bool blocks(const Prop& prop, const Bounds& room) {
    // The room shrinks by 0.002 on each side, so an item that merely touches a shelf is not
    // blocked by it.
    return std::ranges::any_of(prop.solids, [&](const Bounds& solid) { return solid.overlaps(room.grown(-0.002f)); });
}

TEST(Furniture, MeshesAreSoundAndHoldTheirSolidsAndLights) {
    for (const auto& [name, prop] : everyProp()) {
        SCOPED_TRACE(name);
        expectSound(prop);
    }
    for (const auto& [name, cabinet] : everyCabinet()) {
        SCOPED_TRACE(name);
        expectSound(cabinet.carcass);
        for (const MovingPart& part : cabinet.leaves) expectSound(part.prop);
        for (const MovingPart& part : cabinet.drawers) expectSound(part.prop);
    }
}

TEST(Furniture, ThereIsRoomToHide) {
    for (const Prop& bed : {ironBed(), woodenBed()}) EXPECT_FALSE(blocks(bed, standing({4, bedClearance, 3.2f})));
    EXPECT_FALSE(blocks(wardrobe().carcass, standing({1.1f, 3, 1.1f}, {0, 0.2f, 0})));
}

TEST(Cabinet, AnItemFitsOnEverySpotAndPartsOpenOutward) {
    constexpr Vec3 item{0.3f, 0.2f, 0.3f};
    for (const auto& [name, cabinet] : everyCabinet()) {
        SCOPED_TRACE(name);
        for (const MovingPart& leaf : cabinet.leaves) {
            EXPECT_FALSE(blocks(cabinet.carcass, standing(item, leaf.spot)));
            // The spot is lowered by 0.02, well beyond that slack, and must now hit something that
            // holds the item up.
            EXPECT_TRUE(blocks(cabinet.carcass, standing(item, leaf.spot - Vec3(0, 0.02f, 0)))) << "it floats";
            EXPECT_GT(leaf.opened().apply(leaf.prop.solids[0].centre()).z, leaf.rest.position.z + 0.3f);
        }
        for (const MovingPart& drawer : cabinet.drawers) {
            EXPECT_FALSE(blocks(drawer.prop, standing(item, drawer.spot)));
            // A drawer's spot is in the drawer's own space, so the resting pose carries it into
            // the cabinet's before the closed carcass is tested.
            EXPECT_FALSE(blocks(cabinet.carcass, standing(item, drawer.rest.apply(drawer.spot))));
            EXPECT_GT(drawer.opened().apply(drawer.spot).z, drawer.rest.position.z + item.z / 2);
        }
    }
}

}  // namespace
}  // namespace art

/*
 * Models the ways the exit can look: a slatted shutter with its frame, a whole wall, and a wall
 * with a ragged hole. Their sizes all derive from `wayOutSize`, save for the frame and the hole's
 * own shape, which use fixed numbers that have to be kept in step with it.
 */
#include "art/car/way_out.h"

#include "art/materials/coachwork.h"
#include "art/materials/materials.h"

namespace art::car {

using namespace materials;

platform::MeshRecipe shutter() {
    return model("car/shutter", [](Shape& shape) {
        constexpr int slats = 15;
        constexpr float pitch = wayOutSize.y / slats, half = wayOutSize.x / 2;
        // The shutter hangs from its origin, so this moves back down to the floor, from which the
        // slats, handle and staple are measured.
        const Shape floor = shape.at({0, -wayOutSize.y, 0});
        const Shape steel = floor.with(carPaint(), rgb(0xb0b898)).aligned().varied(0.2f);
        for (int slat = 0; slat < slats; ++slat) {
            std::vector<Path> rows;
            // Each pair is a share of the slat's height and a depth. Shares 0 and 1 both have
            // depth 0, so a slat ends where the next begins and the curtain has no gaps.
            for (const Vec2 bend : {Vec2(0, 0), Vec2(0.2f, 0.06f), Vec2(0.8f, 0.06f), Vec2(1, 0)}) {
                const float y = (float(slat) + bend[0]) * pitch;
                rows.push_back({{-half, y, bend[1]}, {0, y, bend[1]}, {half, y, bend[1]}});
            }
            steel.loft(rows, 10);
        }
        const Shape handle = floor.at(shutterHandleAt);
        handle.with(iron()).box(Vec3(0), {0.7f, 0.3f, 0.04f});
        handle.with(brass()).tube({{-0.25f, 0, 0}, {-0.22f, 0, 0.14f}, {0.22f, 0, 0.14f}, {0.25f, 0, 0}}, 0.035f);
        floor.with(iron()).slab(stapleAt + Vec3(0, 0, -0.08f), {0.6f, 0.16f, 0.04f});
    });
}

Prop shutterFrame() {
    return {[](Shape& shape) {
        shape.with(rust()).rod({-3.5f, 4.7f, 0.2f}, {3.5f, 4.7f, 0.2f}, 0.36f, 10);
        for (const Shape& side : shape.with(iron()).sides(3.4f)) side.box({0, 2.3f, 0.05f}, {0.2f, 4.6f, 0.24f});
        shape.with(iron()).bar(stapleAt + Vec3(0.35f, 0, 0), stapleAt - Vec3(0.06f, 0, 0), {0.05f, 0.05f});
    }};
}

platform::MeshRecipe wholeWall() {
    return model("car/whole_wall", [](Shape& shape) {
        shape.with(rammedWall(0)).picture({0, wayOutSize.y / 2, 0}, wayOutSize);
    });
}

platform::MeshRecipe breachedWall() {
    return model("car/breached_wall", [](Shape& shape) {
        constexpr int courses = 18;
        constexpr float rise = wayOutSize.y / courses, half = wayOutSize.x / 2;
        for (const Shape& side : shape.with(brick()).aligned().sides()) {
            for (int course = 0; course < courses; ++course) {
                const float y = (float(course) + 0.5f) * rise;
                // Nearly 1 at the floor and 0 from 4.1 up. The max guards the root for the top two
                // courses, whose middles lie above that; there the two sides meet and close the
                // wall over the hole.
                const float arch = std::sqrt(std::max(0.0f, 1 - std::pow(y / 4.1f, 4.0f)));
                // At most 2.1 + 0.25 + 0.4 = 2.75, below the half width of 3.5, so every course
                // keeps some brick. Odd courses reach 0.25 less far in, like staggered bricks.
                const float hole = arch * (2.1f + 0.25f * float(course % 2) + shape.random().between(0.0f, 0.4f));
                side.slab({(half + hole) / 2, y, -0.75f}, {half - hole, rise, 0.7f});
            }
        }
    });
}

platform::MeshRecipe brickLump() {
    return model("car/brick_lump", [](Shape& shape) {
        shape.with(brick()).slab(Vec3(0), {0.75f, 0.18f, 0.3f});
        shape.with(brick()).slab({0.14f, 0.18f, 0}, {0.4f, 0.18f, 0.3f});
    });
}

}  // namespace art::car

/*
 * Builds the crow's cage on its stand, the door as a mesh of its own, the clip that throws it
 * open, and a feeding bowl with its heap of seed. The door is separate so that it can turn: `bars`
 * leaves an opening from `hinge` and `doorSize`, and `door` fills the same measures from its own
 * origin at the hinge. A change to either constant therefore moves both the gap and what closes
 * it.
 */
#include "art/mechanisms/crow_cage.h"

#include "art/materials/materials.h"

namespace art::crowCage {

using namespace platform;

namespace {

/// The round-topped frame of bars, seen from the front; a bar stops short where the door is.
void bars(const Shape& iron) {
    const float top = floorHeight + size.y, half = size.x / 2;
    // A parabola over the width: 0.32 above `top` in the middle, 0.24 halfway out and nothing at
    // the edges, where it meets the straight sides. Frame, uprights and roof bars use it alike, so
    // they join.
    const auto dome = [&](float across) { return top + 0.32f * (1 - across * across / (half * half)); };
    for (const float z : {-size.z / 2, size.z / 2}) {
        iron.tube({{-half, top, z},
                   {-half * 0.5f, dome(half * 0.5f), z},
                   {0, dome(0), z},
                   {half * 0.5f, dome(half * 0.5f), z},
                   {half, top, z}},
                  0.03f);
        iron.tube({{-half, floorHeight, z}, {half, floorHeight, z}}, 0.035f);
    }
    for (const float x : {-half, half}) iron.tube({{x, top, -size.z / 2}, {x, top, size.z / 2}}, 0.03f);
    for (const float y : {floorHeight + 0.02f, floorHeight + size.y * 0.5f, top}) {
        iron.tube({{-half, y, -size.z / 2},
                   {half, y, -size.z / 2},
                   {half, y, size.z / 2},
                   {-half, y, size.z / 2},
                   {-half, y, -size.z / 2}},
                  0.022f);
    }
    constexpr int count = 12;
    // The count is of gaps, and the loop includes both ends, so thirteen bars stand on each face
    // with one at each corner.
    for (int i = 0; i <= count; ++i) {
        // One random bend is drawn for each step and shared by its bars on all the faces.
        // Multiplied by the sign of the face's position below, a positive bend bulges outward on
        // opposite faces and a negative one inward.
        const float along = -half + size.x * float(i) / count, bend = iron.random().spread(0.02f);
        // Upright bars on all four faces, bowed a little where something has thrown itself against them.
        for (const float z : {-size.z / 2, size.z / 2}) {
            // Only the face toward +z has a door. The margin of 0.01 also catches bars that fall
            // right on the edge of the opening, so none runs down beside the door's own frame.
            const bool door = z > 0 && along > hinge.x - 0.01f && along < hinge.x + doorSize.x + 0.01f;
            const float from = door ? hinge.y + doorSize.y : floorHeight;
            iron.tube(
                {{along, from, z}, {along + bend, (from + top) / 2, z + bend * glm::sign(z)}, {along, dome(along), z}},
                0.012f);
            // Fills in the short piece from the floor to the sill; the bar above starts at the top
            // of the opening.
            if (door) iron.tube({{along, floorHeight, z}, {along, hinge.y, z}}, 0.012f);
        }
        for (const float x : {-half, half}) {
            iron.tube(
                {{x, floorHeight, along}, {x + bend * glm::sign(x), (floorHeight + top) / 2, along}, {x, top, along}},
                0.012f);
        }
        // Over the dome, from front to back.
        iron.tube(
            {{along, dome(along), -size.z / 2}, {along, dome(along) + 0.02f, 0}, {along, dome(along), size.z / 2}},
            0.011f);
    }
    iron.tube({{0, dome(0), 0}, {0, dome(0) + 0.35f, 0}}, 0.02f);
    iron.tube({{0, dome(0) + 0.45f, 0.1f}, {0.1f, dome(0) + 0.35f, 0}, {0, dome(0) + 0.45f, -0.1f}}, 0.018f);
}

}  // namespace

Prop cage() {
    const auto build = [](Shape& shape) {
        const Shape wood = shape.with(materials::greyWood()).varied();
        // Four splayed legs under a top, braced low down.
        for (const Shape& corner : wood.corners(size.x / 2 - 0.12f, size.z / 2 - 0.12f))
            corner.bar({0, 0, 0}, {0.05f, standHeight - 0.08f, 0.05f}, {0.12f, 0.12f});
        // The top is 0.1 thick and ends level with `standHeight`, where the tray begins. The legs
        // reach 0.02 into it, so their slanted ends stay hidden.
        wood.box({0, standHeight - 0.05f, 0}, {size.x + 0.12f, 0.1f, size.z + 0.12f}, 0.02f);
        for (const float z : {-(size.z / 2 - 0.15f), size.z / 2 - 0.15f})
            wood.bar({-(size.x / 2 - 0.1f), 0.3f, z}, {size.x / 2 - 0.1f, 0.3f, z}, {0.08f, 0.06f});
        // The tray, with old straw and droppings in it.
        const Shape tin = shape.with(materials::rust()).varied();
        tin.box({0, standHeight + 0.03f, 0}, {size.x, 0.06f, size.z}, 0.01f);
        shape.with(materials::straw())
            .tinted(0.55f)
            .box({0.1f, floorHeight + 0.005f, -0.2f}, {1.4f, 0.012f, 1.1f}, 0.005f);
        const Shape iron = shape.with(materials::iron());
        bars(iron);
        // The perch, worn pale by feet, across from side to side.
        shape.with(materials::bark())
            .rod({-size.x / 2, perch.y - 0.03f, perch.z}, {size.x / 2, perch.y - 0.03f, perch.z}, 0.035f, 7, true);
        // A water dish in the corner, long since dry.
        tin.at({0.6f, floorHeight, -0.6f})
            .lathe({{0.14f, 0}, {0.16f, 0.07f}, {0.14f, 0.07f}, {0.13f, 0.01f}, {0, 0.01f}}, 10);
    };
    // The second value is the extent of the whole prop, while the box given to `standing` is only
    // `floorHeight` high and so takes in the stand but not the bars.
    return {build,
            {size.x + 0.12f, floorHeight + size.y + 0.7f, size.z + 0.12f},
            {standing({size.x + 0.12f, floorHeight, size.z + 0.12f})}};
}

MeshRecipe door() {
    return model("cage/door", [](Shape& shape) {
        const Shape iron = shape.with(materials::iron()).varied(0.1f);
        iron.tube({{0, 0, 0}, {doorSize.x, 0, 0}, {doorSize.x, doorSize.y, 0}, {0, doorSize.y, 0}, {0, 0, 0}}, 0.02f);
        // Five bars at the sixths of the width; 0 and 6 are left out because the frame already
        // runs there.
        for (int i = 1; i < 6; ++i) {
            const float x = doorSize.x * float(i) / 6;
            iron.tube({{x, 0, 0}, {x, doorSize.y, 0}}, 0.012f);
        }
        // The latch sticks out 0.08 past the free edge, opposite the hinges, so that it overlaps
        // the cage.
        iron.tube({{doorSize.x - 0.02f, doorSize.y * 0.5f, 0.02f}, {doorSize.x + 0.08f, doorSize.y * 0.5f, 0.05f}},
                  0.015f);
        // The knuckles are centred on x 0, the line about which the door turns, so they stay in
        // place as it swings.
        for (const float y : {0.1f, doorSize.y - 0.1f}) iron.cylinder({0, y - 0.05f, 0}, 0.03f, 0.1f, 6);
    });
}

ClipRecipe doorSwingsOpen() {
    return {"leaf/cage_door_open", [] {
                ClipData clip;
                // Set before the turn is added, because the function below divides by it.
                clip.length = 0.35f;
                // It turns about its hinge and stays on it: it flies wide and rocks back.
                clip.turn("", [&](float time) {
                    // `swing` starts fast and eases out. The sine is zero at both ends, so the
                    // door begins at 0 and ends at exactly -115 degrees; in the second half it
                    // adds to the swing. Halfway through the yaw is about -86, near nine tenths it
                    // peaks at about -118, and then it falls back.
                    const float share = time / clip.length, swing = 1 - (1 - share) * (1 - share);
                    const float yaw = -115 * swing + 8 * std::sin(share * pi * 2) * share;
                    return fromEuler({0, yaw, 0});
                });
                return clip;
            }};
}

Prop bowl() {
    // The profile runs out along the underside, up over the rim at 0.31 and back down the inside
    // to the centre, which gives the bowl a wall with thickness. The width of 0.62 below is twice
    // that rim.
    const auto build = [](Shape& shape) {
        shape.with(materials::steel())
            .tinted(0.6f)
            .varied()
            .lathe({{0, 0}, {0.22f, 0}, {0.3f, 0.1f}, {0.31f, 0.12f}, {0.28f, 0.11f}, {0.2f, 0.02f}, {0, 0.02f}}, 14);
    };
    return {build, {0.62f, 0.13f, 0.62f}};
}

MeshRecipe seedHeap() {
    return model("cage/seed_heap", [](Shape& shape) {
        const Shape seed = shape.with(materials::plain()).tinted(Color(0.55f, 0.45f, 0.3f, 1));
        seed.lathe({{0.25f, 0.025f}, {0.18f, 0.065f}, {0.09f, 0.09f}, {0, 0.095f}}, 12);
        // Sunflower seed, oats and millet, heaped; a few are spilled over the rim.
        for (int grain = 0; grain < 90; ++grain) {
            // The turn of 2.39996 radians is the golden angle, about 137.5 degrees, so successive
            // grains never line up in spokes. The square root spreads them evenly over the area;
            // without it they would crowd the middle. Grain 0 lies at the centre and grain 45 at
            // 0.19.
            const float angle = float(grain) * 2.39996f, share = float(grain) / 90, reach = 0.27f * std::sqrt(share);
            // The height follows the mound beneath and falls with the square of the distance, from
            // 0.112 at the centre to about 0.077 at grain 45, so the grains lie on its surface
            // instead of sinking in.
            const Vec3 at{reach * std::cos(angle), 0.1f - 0.95f * reach * reach + 0.012f, reach * std::sin(angle)};
            const Color tint = grain % 3 == 0   ? Color(0.14f, 0.13f, 0.12f, 1)
                               : grain % 3 == 1 ? Color(0.78f, 0.66f, 0.42f, 1)
                                                : Color(0.9f, 0.82f, 0.55f, 1);
            // Uses the same remainder as the tint, so the dark third of the grains are also the
            // long ones.
            const Vec3 size = grain % 3 == 0 ? Vec3(0.02f, 0.008f, 0.011f) : Vec3(0.011f, 0.008f, 0.008f);
            // The factor 57.3 turns the angle from radians into degrees, and the sine tips each
            // grain by up to 20 degrees either way, so that they do not lie alike.
            shape.with(materials::plain(), tint)
                .at(at, {0, angle * 57.3f, 20 * std::sin(angle * 3)})
                .ellipsoid(Vec3(0), size, 5);
        }
    });
}

}  // namespace art::crowCage

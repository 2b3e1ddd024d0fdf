/*
 * Models a stone door leaf in an iron frame, the same on both faces but for one rusty piece, and a
 * floor plate ringed by a groove.
 */
#include "art/mechanisms/sliding_door.h"

#include <fmt/format.h>

#include "art/materials/materials.h"

namespace art::slidingDoor {

using namespace materials;

platform::MeshRecipe leaf() {
    return model("sliding_door/leaf", [](Shape& shape) {
        const Shape stone = shape.with(tinted(fieldstone(), rgb(0x9a9a94))).varied(0.2f);
        // The stone stops 0.06 short of the leaf's outline on each edge. The frame's bars, 0.08
        // and 0.1 wide, reach the outline and overlap the stone, so no gap opens.
        stone.box({0, leafSize.y / 2, 0}, leafSize - Vec3(0.12f, 0.12f, 0), 0.03f);
        const Shape frame = shape.with(iron()).varied();
        const float x = leafSize.x / 2 - 0.04f, z = leafSize.z / 2 + 0.01f;
        for (const float side : {-z, z}) {
            frame.box({0, 0.05f, side}, {leafSize.x, 0.1f, 0.04f}, 0.01f);
            frame.box({0, leafSize.y - 0.05f, side}, {leafSize.x, 0.1f, 0.04f}, 0.01f);
            for (const float end : {-x, x}) frame.box({end, leafSize.y / 2, side}, {0.08f, leafSize.y, 0.04f}, 0.01f);
            // Rollers along the top, and the worn band where hands have pushed.
            for (const float along : {-1.2f, 0.0f, 1.2f})
                frame.rod({along, leafSize.y - 0.05f, side}, {along, leafSize.y - 0.05f, side * 1.8f}, 0.05f, 8, true);
        }
        shape.with(rust()).box({x - 0.3f, 1.2f, z}, {0.06f, 0.5f, 0.05f}, 0.01f);
    });
}

platform::MeshRecipe plate(Vec2 size) {
    // The size is part of the name so that plates of different sizes stay apart, but only to two
    // decimals: 1.201 and 1.204 both give 1.20.
    return model(fmt::format("sliding_door/plate-{:.2f}x{:.2f}", size.x, size.y), [size](Shape& shape) {
        shape.with(tinted(flagstone(), rgb(0x8c8a80)))
            .varied(0.3f)
            .box({0, plateThickness / 2, 0}, {size.x, plateThickness, size.y}, 0.02f);
        // A groove round it, so that it reads as a thing that sinks.
        const Shape groove = shape.with(iron());
        // For a side of 1 the groove's strips run from 0.505 to 0.535, just clear of the plate,
        // and their length of 1.07 makes them meet at the corners.
        const Vec2 edge = size / 2.0f + 0.02f;
        for (const float side : {-1.0f, 1.0f}) {
            groove.box({side * edge.x, 0.01f, 0}, {0.03f, 0.02f, size.y + 0.07f}, 0.005f);
            groove.box({0, 0.01f, side * edge.y}, {size.x + 0.07f, 0.02f, 0.03f}, 0.005f);
        }
    });
}

}  // namespace art::slidingDoor

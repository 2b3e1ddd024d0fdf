/*
 * Makes two water meshes, a flat sheet and a falling stream, each from a grid whose points a
 * function of u and v sets in place.
 */
#include "art/architecture/drain.h"

#include "art/materials/materials.h"

namespace art {

platform::MeshRecipe drainWater(Vec2 size) {
    return model("drain/water", [size](Shape& shape) {
        shape.with(materials::water(), rgb(0x8f9aa8))
            .aligned()
            .sheet(int(size.y), int(size.x),
                   [size](float u, float v) { return Vec3((v - 0.5f) * size.x, 0, (u - 0.5f) * size.y); });
    });
}

platform::MeshRecipe pipeStream(float drop) {
    return model("drain/stream", [drop](Shape& shape) {
        const Material wet = materials::glowing(materials::water(), Vec3(0.25f));
        shape.with(wet).sheet(6, 8, [drop](float u, float v) {
            // v = 1 is the mouth and v = 0 the foot; u goes once round the stream.
            const float time = 1 - v, angle = 2 * platform::pi * u, thickness = glm::mix(0.11f, 0.05f, time);
            // Moves forward steadily but falls with the square of time: with a `drop` of 2.3, half
            // the time gives 0.5 of the fall of 2. `drop` must exceed 0.3, or the water would
            // climb.
            const Vec3 middle{0, -0.34f - (drop - 0.3f) * time * time, 0.25f + 0.65f * time};
            // `v * v` flattens the ring toward the foot, so the stream ends level, at 0.04 below
            // `-drop`.
            return middle + thickness * Vec3(std::sin(angle), std::cos(angle) * v * v, std::cos(angle) * 0.6f);
        });
    });
}

}  // namespace art

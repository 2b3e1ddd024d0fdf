#include "art/architecture/drain.h"

#include "art/materials/materials.h"

namespace art {
namespace {

constexpr float pipeReach = 0.55f, bore = 0.2f;

}  // namespace

platform::MeshRecipe drainWater(Vec2 size) {
    return model("drain/water", [size](Shape& shape) {
        shape.with(materials::water(), rgb(0x8f9aa8))
            .aligned()
            .sheet(int(size.y), int(size.x),
                   [size](float u, float v) { return Vec3((v - 0.5f) * size.x, 0, (u - 0.5f) * size.y); });
    });
}

Prop drainPipe() {
    const auto build = [](Shape& shape) {
        const Outline profile{{0.4f, 0},          {0.4f, 0.07f},     {0.25f, 0.07f}, {0.25f, 0.4f}, {0.29f, 0.42f},
                              {0.29f, pipeReach}, {bore, pipeReach}, {bore, 0.1f},   {0, 0.1f}};
        shape.with(materials::rust()).turned({90, 0, 0}).lathe(profile, 10);
    };
    return {build, {0.8f, 0.8f, pipeReach}};
}

platform::MeshRecipe pipeStream(float drop) {
    return model("drain/stream", [drop](Shape& shape) {
        const Material wet = materials::glowing(materials::water(), Vec3(0.25f));
        shape.with(wet).sheet(6, 8, [drop](float u, float v) {
            const float time = 1 - v, angle = 2 * platform::pi * u, thickness = glm::mix(0.11f, 0.05f, time);
            const Vec3 middle{0, -0.12f - drop * time * time, pipeReach - 0.1f + 0.6f * time};
            return middle + thickness * Vec3(std::sin(angle), std::cos(angle) * v * v, std::cos(angle) * 0.6f);
        });
    });
}

}  // namespace art

/*
 * Models a rust-edged cover plate and its screw, and animates the screw backing out, with turn and
 * travel driven by one eased share.
 */
#include "art/mechanisms/screw_plates.h"

#include "art/materials/materials.h"

namespace art::screwPlate {

using namespace materials;

// Only `name` goes into the mesh's name, not `size`, so plates of different sizes need different
// names.
platform::MeshRecipe plate(std::string name, Vec2 size) {
    return model("screw_plate/" + name, [size](Shape& shape) {
        shape.with(steel(), rgb(0x8a8478)).varied(0.15f).box({0, 0, thickness / 2}, {size, thickness}, 0.015f);
        // Rust creeps in from the edges and about the screws.
        const Shape scab = shape.with(rust());
        for (const Shape& side : shape.sides(size.x / 2 - 0.05f)) {
            side.with(rust()).box({0, 0, thickness + 0.002f}, {0.08f, size.y - 0.1f, 0.004f}, 0.002f);
        }
        scab.box({0, -size.y / 2 + 0.05f, thickness + 0.002f}, {size.x - 0.1f, 0.08f, 0.004f}, 0.002f);
    });
}

platform::MeshRecipe screw() {
    return model("screw_plate/screw", [](Shape& shape) {
        const Shape brassy = shape.with(brass(), rgb(0xb09a70));
        brassy.at({0, 0, 0}, {90, 0, 0}).lathe({{0, 0}, {0.055f, 0}, {0.05f, 0.02f}, {0.03f, 0.035f}, {0, 0.038f}}, 10);
        shape.with(iron()).box({0, 0, 0.036f}, {0.08f, 0.012f, 0.01f}, 0.002f);
        brassy.rod({0, 0, 0}, {0, 0, -0.2f}, 0.02f, 6);
    });
}

platform::ClipRecipe screwTurnsOut() {
    return {"screw_plate/screw_turns_out", [] {
                platform::ClipData clip{.length = 0.8f};
                clip.events.push_back({0, std::string(screwBites)});
                return clip.pose(screwHead, [](float time) {
                    // Turn and travel use the same share, so the thread's pitch stays constant:
                    // halfway through, the screw has made 1.5 turns and come out 0.08. At the end
                    // 0.04 of its 0.2 shank is still behind the place where the head sat.
                    const float share = glm::smoothstep(0.0f, 0.8f, time);
                    return platform::Pose{{0, 0, 0.16f * share}, platform::fromEuler({0, 0, -1080 * share})};
                });
            }};
}

}  // namespace art::screwPlate

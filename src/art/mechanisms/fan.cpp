#include "art/mechanisms/fan.h"

#include "art/materials/materials.h"

namespace art::fan {

using namespace materials;
using platform::pi;

Prop housing() {
    const auto build = [](Shape& shape) {
        const Shape boards = shape.with(greyWood()).varied(0.3f);
        const float half = boxSize.x / 2, deep = boxSize.z, wall = 0.08f;
        // Four boards make the box, a little out of true, and a lip frames the opening.
        boards.box({0, half - wall / 2, deep / 2}, {boxSize.x, wall, deep}, 0.01f);
        boards.box({0, -half + wall / 2, deep / 2}, {boxSize.x, wall, deep}, 0.01f);
        boards.at({0, 0, 0}, {0, 0, 0.6f}).box({half - wall / 2, 0, deep / 2}, {wall, boxSize.y - 0.1f, deep}, 0.01f);
        boards.box({-half + wall / 2, 0, deep / 2}, {wall, boxSize.y - 0.1f, deep}, 0.01f);
        for (const float side : {-1.0f, 1.0f}) {
            boards.box({0, side * (half - 0.05f), deep + 0.02f}, {boxSize.x + 0.06f, 0.14f, 0.05f}, 0.015f);
            boards.box({side * (half - 0.05f), 0, deep + 0.02f}, {0.14f, boxSize.y - 0.2f, 0.05f}, 0.015f);
        }
        // The back is rusted mesh over the hole in the wall, with the grey of the night sky coming through it, so that
        // the motor and the blades stand out against it.
        const Vec2 mesh{boxSize.x - 0.2f, boxSize.y - 0.2f};
        shape.with(glowing(plain(), Vec3(0.1f)), rgb(0x5a6470))
            .box({0, 0, 0.01f}, {mesh.x, mesh.y, 0.01f}, 0, face::back);
        const Shape wire = shape.with(rust()).tinted(0.7f);
        for (float at = -0.5f; at <= 0.5f; at += 1.0f / 18) {
            wire.slab({at * mesh.x, 0, 0.03f}, {0.014f, mesh.y, 0.012f}, face::back);
            wire.slab({0, at * mesh.y, 0.04f}, {mesh.x, 0.014f, 0.012f}, face::back);
        }
        // The spider: four iron straps from the corners to the motor's collar.
        const Shape straps = shape.with(rust()).varied(0.2f);
        for (const float x : {-1.0f, 1.0f}) {
            for (const float y : {-1.0f, 1.0f}) {
                straps.bar({x * (half - 0.1f), y * (half - 0.1f), 0.3f}, {x * 0.2f, y * 0.2f, 0.36f}, {0.07f, 0.012f});
            }
        }
        // The motor: a ribbed drum in chipped green enamel, its shaft bearing toward the blades.
        const Shape motor = shape.with(enamel(), rgb(0x4e5a48)).varied(0.15f);
        motor.rod({0, 0, 0.12f}, {0, 0, 0.5f}, 0.24f, 16, true);
        for (int rib = 0; rib < 5; ++rib) {
            const float z = 0.16f + 0.075f * float(rib);
            shape.with(iron()).rod({0, 0, z}, {0, 0, z + 0.02f}, 0.255f, 16, true);
        }
        shape.with(steel()).rod({0, 0, 0.5f}, {0, 0, hub.z}, 0.035f, 8, true);
        shape.with(enamel(), rgb(0x3a4236)).box(terminal, {0.14f, 0.12f, 0.12f}, 0.015f);
        // A maker's plate on the drum.
        shape.with(brass()).box({-0.16f, 0.16f, 0.4f}, {0.12f, 0.07f, 0.01f}, 0.004f);
    };
    const float half = boxSize.x / 2, wall = 0.08f;
    const Bounds top = Bounds::around({0, half - wall / 2, boxSize.z / 2}, {boxSize.x, wall, boxSize.z});
    const Bounds bottom = Bounds::around({0, -half + wall / 2, boxSize.z / 2}, {boxSize.x, wall, boxSize.z});
    const Bounds left = Bounds::around({-half + wall / 2, 0, boxSize.z / 2}, {wall, boxSize.y, boxSize.z});
    const Bounds right = Bounds::around({half - wall / 2, 0, boxSize.z / 2}, {wall, boxSize.y, boxSize.z});
    return {build, boxSize, {top, bottom, left, right}};
}

platform::MeshRecipe bladeSet() {
    return model("fan/blades", [](Shape& shape) {
        const Shape sheet = shape.with(steel(), rgb(0xa8a49a)).varied(0.25f);
        shape.with(iron()).rod({0, 0, -0.06f}, {0, 0, 0.06f}, 0.11f, 12, true);
        for (int blade = 0; blade < 4; ++blade) {
            // Each blade is a pitched paddle, broad at its tip and dented.
            const Shape arm = sheet.turned({0, 0, 90.0f * float(blade) + 8});
            arm.sheet(2, 6, [](float u, float v) {
                const float along = 0.1f + v * (bladeReach - 0.12f), width = 0.12f + 0.2f * v;
                const float across = (u - 0.5f) * width, pitch = 0.42f;
                return Vec3{across * std::cos(pitch), along, across * std::sin(pitch) + 0.01f * std::sin(7 * v)};
            });
            arm.sheet(2, 6, [](float u, float v) {
                const float along = 0.1f + v * (bladeReach - 0.12f), width = 0.12f + 0.2f * v;
                const float across = (0.5f - u) * width, pitch = 0.42f;
                return Vec3{across * std::cos(pitch), along,
                            across * std::sin(pitch) + 0.01f * std::sin(7 * v) - 0.005f};
            });
            shape.with(rust()).turned({0, 0, 90.0f * float(blade)}).bar({0, 0.06f, 0}, {0, 0.32f, 0}, {0.05f, 0.02f});
        }
    });
}

platform::ClipRecipe spinning() {
    return {"fan/spinning", [] {
                platform::ClipData clip{.length = 0.3f, .loops = true};
                return clip.turn(blades, [](float time) {
                    return platform::aroundAxis(platform::axis::forward, -360 * time / 0.3f);
                });
            }};
}

}  // namespace art::fan

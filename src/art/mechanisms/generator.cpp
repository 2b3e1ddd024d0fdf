/*
 * Models the running machine in two parts: a mesh built up from the floor plane, and a looping
 * clip that rocks it by fractions of a degree. The shared size sets the frame, its feet and the
 * height of the tank. The engine, alternator, starter and exhaust sit at fixed coordinates, so a
 * change of size means moving them by hand.
 */
#include "art/mechanisms/generator.h"

#include "art/materials/materials.h"

namespace art::generator {

using namespace materials;
using platform::pi;

platform::MeshRecipe body() {
    return model("generator/body", [](Shape& shape) {
        const Shape frame = shape.with(iron()).varied();
        // These are the tubes' centre lines, at x 0.61, z 0.31 and top 0.81. With a radius of
        // 0.025 the tubes stay 0.015 inside size; the tank does not, for it reaches up to 1.02.
        const float x = size.x / 2 - 0.04f, z = size.z / 2 - 0.04f, top = size.y - 0.04f;
        for (const float side : {-z, z})
            frame.tube({{-x, 0.06f, side}, {-x, top, side}, {x, top, side}, {x, 0.06f, side}}, 0.025f, 6);
        for (const float end : {-x, x}) frame.rod({end, 0.06f, -z}, {end, 0.06f, z}, 0.025f, 6, true);
        for (const float end : {-x, x})
            for (const float side : {-z, z})
                shape.with(rubber()).rod({end, 0, side}, {end, 0.05f, side}, 0.045f, 8, true);

        // The engine's block and its finned head, low in the frame.
        const Shape engine = shape.with(enamel(), rgb(0x3a3f3a)).varied(0.2f);
        engine.box({-0.22f, 0.3f, 0}, {0.5f, 0.42f, 0.42f}, 0.03f);
        const Shape fins = shape.with(iron());
        for (int fin = 0; fin < 6; ++fin)
            fins.box({-0.22f, 0.54f + 0.03f * float(fin), 0}, {0.42f, 0.012f, 0.36f}, 0.004f);
        // The alternator, a drum beside it.
        shape.with(enamel(), rgb(0x6c6a5e)).rod({0.08f, 0.3f, 0}, {0.5f, 0.3f, 0}, 0.2f, 14, true);
        // The starter's pull handle on its cord, and the exhaust with its soot.
        frame.rod({-0.22f, 0.36f, 0.21f}, {-0.22f, 0.36f, 0.27f}, 0.02f, 5, true);
        shape.with(enamel(), rgb(0x181818)).box({-0.22f, 0.36f, 0.29f}, {0.12f, 0.03f, 0.03f}, 0.01f);
        shape.with(rust()).tube({{-0.48f, 0.45f, -0.1f}, {-0.56f, 0.45f, -0.1f}, {-0.56f, 0.25f, -0.1f}}, 0.035f, 6);

        // The tank on top, with its cap.
        const Shape tank = shape.with(enamel(), rgb(0x9a2a1e)).varied(0.3f);
        tank.box({0, top + 0.11f, 0}, {0.9f, 0.2f, 0.5f}, 0.07f, face::bottom);
        frame.rod({0.25f, top + 0.21f, 0}, {0.25f, top + 0.25f, 0}, 0.05f, 10, true);
    });
}

platform::ClipRecipe shudders() {
    return {"generator/shudders", [] {
                platform::ClipData clip{.length = 0.5f, .loops = true};
                return clip.turn("", [](float time) {
                    // Both periods must divide the clip's length, or the loop would jump where it
                    // restarts: beat runs four cycles in 0.5 s and sway runs one.
                    const float beat = std::sin(2 * pi * time / 0.125f), sway = std::sin(2 * pi * time / 0.5f);
                    return platform::fromEuler({0.35f * beat, 0, 0.2f * beat + 0.15f * sway});
                });
            }};
}

}  // namespace art::generator

/*
 * Builds a plank hatch, the rail it hangs from, and the clip that swings it. Hatch and rail share
 * an origin on the hinge line, so a plain turn about x swings the hatch while the rail, a prop of
 * its own, stays still.
 */
#include "art/mechanisms/tunnel_hatch.h"

#include "art/furniture/joinery.h"
#include "art/materials/materials.h"

namespace art::tunnelHatch {

using namespace materials;

namespace {

constexpr int planks = 5;
constexpr float swungDegrees = 72;

}  // namespace

platform::MeshRecipe leaf() {
    return model("tunnel_hatch/leaf", [](Shape& shape) {
        const Shape wood = finished(shape, Finish::weathered).varied(0.3f);
        const float width = leafSize.x / planks;
        for (int plank = 0; plank < planks; ++plank) {
            const float x = -leafSize.x / 2 + width * (float(plank) + 0.5f);
            const float sag = shape.random().spread(0.04f);
            // Shortening a plank by twice its shift keeps it within the hatch. Shifted up by 0.04
            // it is 3.02 long, with its top still on the hinge line and its foot at -3.02; shifted
            // down, its foot stays at -3.1 and its top drops to -0.08.
            wood.box({x, -leafSize.y / 2 + sag, 0}, {width - 0.03f, leafSize.y - std::abs(sag) * 2, leafSize.z}, 0.02f);
        }
        const Shape straps = shape.with(rust()).varied();
        for (const float y : {-0.35f, -leafSize.y + 0.4f}) {
            straps.box({0, y, leafSize.z / 2 + 0.015f}, {leafSize.x - 0.1f, 0.18f, 0.03f}, 0.01f);
            for (int rivet = 0; rivet < planks; ++rivet) {
                // The planks' own spacing again, so that a rivet sits on the middle of each plank.
                const float x = -leafSize.x / 2 + (leafSize.x / planks) * (float(rivet) + 0.5f);
                straps.rod({x, y, leafSize.z / 2 + 0.03f}, {x, y, leafSize.z / 2 + 0.05f}, 0.035f, 5, true);
            }
        }
        // A ring to pull it by, though it only ever gives to a push.
        straps.tube(arc({0, -leafSize.y * 0.55f, leafSize.z / 2 + 0.05f}, Vec2(0.14f)), 0.025f, 4);
    });
}

Prop rail() {
    const auto build = [](Shape& shape) {
        const Shape cast = shape.with(iron()).varied();
        cast.box({0, 0.06f, 0.02f}, {leafSize.x + 0.5f, 0.14f, 0.12f}, 0.02f);
        for (const float x : {-0.8f, 0.0f, 0.8f}) cast.rod({x - 0.15f, 0, 0}, {x + 0.15f, 0, 0}, 0.06f, 6, true);
    };
    return {build, {leafSize.x + 0.5f, 0.2f, 0.15f}, {}};
}

platform::ClipRecipe swingsIn() {
    return {"tunnel_hatch/swings_in", [] {
                platform::ClipData clip{.length = 1.4f};
                return clip.turn("", [](float time) {
                    // A positive turn about x carries the hanging edge toward -z, away from the
                    // face. It peaks at 72 degrees at 0.8 s and rests at 72 * 0.88 = 63.4. Both
                    // curves are level at 0.8 s, so the change of direction has no jerk.
                    const float up = glm::smoothstep(0.0f, 0.8f, time);
                    const float sag = 0.12f * glm::smoothstep(0.8f, 1.4f, time);
                    return platform::fromEuler({swungDegrees * (up - sag), 0, 0});
                });
            }};
}

}  // namespace art::tunnelHatch

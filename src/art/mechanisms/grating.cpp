/*
 * Builds a hinged gate and the clip that hauls it open. Mesh, solid box and turn all rely on x = 0
 * being the hinge line.
 */
#include "art/mechanisms/grating.h"

#include "art/materials/materials.h"

namespace art {

using namespace platform;

Prop holeGrating() {
    constexpr Vec3 size{2.2f, 2.1f, 0.12f};
    const auto build = [=](Shape& shape) {
        const Shape iron = shape.with(materials::rust()).varied();
        for (const float x : {0.05f, size.x - 0.05f}) iron.slab({x, size.y / 2, 0}, {0.1f, size.y, 0.08f});
        for (const float y : {0.08f, size.y / 2, size.y - 0.08f}) iron.slab({size.x / 2, y, 0}, {size.x, 0.1f, 0.06f});
        for (int bar = 1; bar < 8; ++bar) {
            const float x = size.x * float(bar) / 8, bent = shape.random().spread(0.05f);
            // Only the point at 0.55 is pushed aside, by the same amount in x and z. The other
            // points keep the bar's ends and middle on the three rails.
            iron.tube({{x, 0.08f, 0}, {x + bent, 0.55f, bent}, {x, size.y / 2, 0}, {x, size.y - 0.08f, 0}}, 0.03f);
        }
        for (const float y : {0.3f, 1.6f}) iron.cylinder({0, y, 0}, 0.07f, 0.24f, 6);
        iron.tube(arc({size.x - 0.2f, size.y / 2 - 0.14f, 0.07f}, Vec2(0.15f)), 0.025f);
    };
    return {build, size, {standing(size, {size.x / 2, 0, 0})}};
}

ClipRecipe gratingDraggedOpen() {
    return {"leaf/grating_dragged_open", [] {
                constexpr float heaves = 3, yaw = -88;
                ClipData clip;
                clip.length = 3.1f;
                clip.pose("", [&](float time) {
                    const float turns = heaves * time / clip.length;
                    // The sine term brings the speed to zero at each whole turn, so the gate halts
                    // at 1/3, 2/3 and all of its yaw: at 1.03 s it stands at about -29 degrees.
                    const float share = (turns - std::sin(turns * 2 * pi) / (2 * pi)) / heaves;
                    return Pose{Vec3(0), fromEuler({0, yaw * share, 0})};
                });
                return clip;
            }};
}

}  // namespace art

/*
 * Models a wall lock in three pieces, case, plate and bolt, and animates the last two. The clips
 * return full positions, starting from `plateHome` and `boltHome`, so plate and bolt have to be
 * placed relative to the case's origin. The sizes are tied together: rails, drop and bolt travel
 * are each fitted to the others.
 */
#include "art/mechanisms/slide_plate.h"

#include "art/furniture/joinery.h"
#include "art/materials/materials.h"

namespace art::slidePlate {
namespace {

using namespace materials;

constexpr Vec2 plateSize{0.7f, 0.6f};
// The drop is 0.02 more than the plate's height of 0.6, so the fallen plate's top, at -0.32,
// clears the place where its lower edge was, at -0.3.
constexpr float plateThickness = 0.05f, plateDrop = 0.62f;
constexpr Color warningRed = rgb(0xa8322a), chalk = rgb(0xd8d2c0);

}  // namespace

Prop lockCase() {
    const auto build = [](Shape& shape) {
        const Shape cast = shape.with(iron()).varied(), steelWork = shape.with(steel(), rgb(0x8c8880));
        cast.box({0, 0, caseSize.z / 2}, caseSize, 0.03f, face::back);
        // The rails stand proud of the face, and run on below the case for the plate to drop into.
        for (const float x : {-1.0f, 1.0f}) {
            // The rails' inner sides are at x 0.36 and the plate's edge at 0.35, which leaves it
            // 0.01 to slide in. They run from y 0.45, level with the case's top, down to -0.81.
            steelWork.box({x * (plateSize.x / 2 + 0.04f), -0.18f, caseSize.z + 0.03f},
                          {0.06f, caseSize.y + 0.36f, 0.06f}, 0.01f);
        }
        for (const float x : {-0.45f, 0.45f}) {
            for (const float y : {-0.35f, 0.35f})
                steelWork.rod({x, y, caseSize.z}, {x, y, caseSize.z + 0.03f}, 0.035f, 6, true);
        }
        // The sleeve through which the bolt runs to the door.
        cast.box({caseSize.x / 2 + 0.2f, 0, 0.14f}, {0.4f, 0.22f, 0.2f}, 0.02f, face::back);
    };
    return {build, caseSize, {Bounds::around({0, 0, caseSize.z / 2}, caseSize)}};
}

platform::MeshRecipe plate() {
    return model("slide_plate/plate", [](Shape& shape) {
        shape.with(steel(), rgb(0xa09a90))
            .box({0, 0, plateThickness / 2}, {plateSize.x, plateSize.y, plateThickness}, 0.03f);
        // Rings of red paint about a boss: whoever fitted it meant it to be struck, not turned.
        const Shape face = shape.at({0, 0, plateThickness}, {90, 0, 0});
        // Each smaller disc starts 0.005 further out than the one beneath, so the colours show as
        // rings and do not share a surface.
        const Shape paint = face.with(enamel(), warningRed);
        paint.cylinder({0, 0, 0}, 0.24f, 0.005f, 20);
        face.with(enamel(), chalk).cylinder({0, 0.005f, 0}, 0.16f, 0.005f, 20);
        paint.cylinder({0, 0.01f, 0}, 0.08f, 0.012f, 16);
        shape.with(iron()).rod({0, plateSize.y / 2 - 0.08f, plateThickness},
                               {0, plateSize.y / 2 - 0.08f, plateThickness + 0.04f}, 0.04f, 6, true);
    });
}

platform::MeshRecipe bolt() {
    return model("slide_plate/bolt", [](Shape& shape) {
        const Shape steelWork = shape.with(steel(), rgb(0x9a948a));
        steelWork.box({-0.1f, 0, 0}, {1.1f, 0.14f, 0.12f}, 0.02f);
        shape.with(iron()).rod({-0.35f, 0.07f, 0}, {-0.35f, 0.2f, 0}, 0.035f, 6, true);
    });
}

platform::ClipRecipe plateSlides() {
    return {"slide_plate/plate_slides", [] {
                platform::ClipData clip{.length = 0.9f};
                return clip.move("", [](float time) {
                    const float jump = 0.04f * std::sin(glm::clamp(time / 0.12f, 0.0f, 1.0f) * platform::pi);
                    // The fall waits until the jump is over at 0.12 s. Squaring the eased share
                    // makes it start slower: halfway, at 0.475 s, the plate has dropped only a
                    // quarter of the way, 0.155.
                    const float fall = glm::smoothstep(0.15f, 0.8f, time);
                    return plateHome + Vec3(0, jump - plateDrop * fall * fall, 0);
                });
            }};
}

platform::ClipRecipe boltDrawn() {
    return {"slide_plate/bolt_drawn", [] {
                platform::ClipData clip{.length = 0.9f};
                return clip.move("", [](float time) {
                    // The bolt rests until 0.35 s and is home by 0.6 s. At `boltHome` its tip is
                    // at x 1.55; drawn back by 0.6 it stops at 0.95, level with the mouth of the
                    // case's sleeve.
                    const float drawn = glm::smoothstep(0.35f, 0.6f, time);
                    return boltHome - Vec3(0.6f * drawn, 0, 0);
                });
            }};
}

}  // namespace art::slidePlate

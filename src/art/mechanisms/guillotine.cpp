/*
 * Builds the standing timbers with their solids, the blade and lever as separate meshes, a halved
 * melon, and the clip that drives the two moving parts. The clip finds those parts by bladeName
 * and leverName, and takes their rest poses from the same constants that place the bracket and the
 * notch. The blade's shape, the notch and the depth of the fall are fitted to one another, so a
 * change to one has to be checked against the others.
 */
#include "art/mechanisms/guillotine.h"

#include "art/furniture/furniture.h"
#include "art/materials/materials.h"

namespace art::guillotine {
namespace {

using namespace materials;

constexpr float postX = 0.85f, height = 6.1f;
constexpr Color oldBlood = rgb(0x8a4038);

void buildPosts(const Shape& shape) {
    const Shape wood = finished(shape, Finish::weathered), iron = shape.with(rust());
    for (const Shape& side : wood.sides(postX)) {
        side.box({0, 0.14f, -0.5f}, {0.36f, 0.28f, 3.8f}, 0.03f, face::bottom);
        // Two planks make each post, with a slot 0.09 wide between them at z = 0. The blade is
        // 0.72 to either side and the posts' inner faces are at 0.71, so its edges run just inside
        // the slot.
        for (float z : {-0.12f, 0.12f}) side.box({0, height / 2, z}, {0.28f, height, 0.15f});
        side.bar({0, 0.2f, -1.7f}, {0, 2.5f, -0.2f}, Vec2(0.18f));
        side.bar({0, 0.2f, 1.2f}, {0, 1, 0.2f}, Vec2(0.16f));
    }
    for (const Shape& side : iron.sides(postX)) {
        for (float y : {0.6f, 2.45f, 5.6f}) side.slab({0, y, 0}, {0.31f, 0.14f, 0.42f});
    }
    wood.box({0, height + 0.15f, 0}, {2.6f, 0.36f, 0.52f}, 0.04f);
    // The lantern's arm. frame() hangs the lantern under its outer end with coordinates of its
    // own, so the two must be moved together.
    wood.bar({-postX, 3.9f, 0}, {-postX - 0.25f, 3.9f, 1.6f}, Vec2(0.12f));
    iron.rod({postX, leverPivot.y, -0.2f}, {postX, leverPivot.y, leverPivot.z}, 0.06f);
    iron.rod({postX - 0.08f, leverPivot.y, leverPivot.z}, leverPivot + Vec3(0.08f, 0, 0), 0.09f, 6, true);
    iron.rod({1.08f, leverPivot.y, leverPivot.z}, {1.08f, height, -0.1f}, 0.025f, 4);
    iron.at({-0.3f, height + 0.6f, 0}).tube(arc(Vec3(0), Vec2(0.26f), 0, 360, 10), 0.06f, 4);
    shape.with(rope()).tube({{0, height, 0},
                             {-0.1f, height + 0.8f, 0},
                             {-0.5f, height + 0.85f, 0},
                             {-1.35f, height + 0.35f, 0},
                             {-1.35f, 3.3f, 0}},
                            0.035f);
    iron.at({-1.35f, 2.4f, 0}).lathe({{0, 0}, {0.22f, 0.05f}, {0.22f, 0.7f}, {0.05f, 0.92f}});
}

void buildBench(const Shape& shape) {
    const Shape wood = finished(shape, Finish::weathered), stained = wood.tinted(oldBlood);
    for (float x : {-0.42f, 0.0f, 0.42f}) wood.box({x, 1, -1.3f}, {0.4f, 0.1f, 2.3f});
    for (const Shape& side : wood.sides(0.5f)) side.bar({0.3f, 0.2f, -2.2f}, {0, 0.96f, -2.1f}, Vec2(0.18f));
    for (float z : {-0.9f, -1.8f}) shape.with(leather()).tinted(0.5f).slab({0, 0.98f, z}, {1.3f, 0.17f, 0.14f});

    Outline lunette{{-0.72f, 0.3f}, {0.72f, 0.3f}, {0.72f, notch.y + 0.3f}};
    // The arc runs from the right rim through the bottom to the left rim, which carries the
    // outline on from the corner before it without crossing itself. Its centre is 0.3 above notch
    // and its radius in y is 0.3, so the lowest point lands on notch.y.
    for (const Vec3& point : arc({0, notch.y + 0.3f, 0}, {0.42f, 0.3f}, 360, 180, 6)) lunette.emplace_back(point);
    lunette.emplace_back(-0.72f, notch.y + 0.3f);
    for (float z : {-0.1f, 0.1f}) stained.at({0, 0, z}).extrude(lunette, 0.08f);

    stained.box(tray - Vec3(0, 0.05f, 0), {1.9f, 0.1f, 1});
    shape.with(wicker(), rgb(0xb09080))
        .at({0.1f, 0, 1.55f})
        .askew(20)
        .lathe({{0.36f, 0}, {0.5f, 0.62f}, {0.44f, 0.62f}, {0.33f, 0.08f}, {0, 0.08f}}, 10);
}

}  // namespace

Prop frame() {
    const Prop timbers{[](Shape& shape) {
                           buildPosts(shape);
                           buildBench(shape);
                       },
                       {2.6f, height, 4.6f},
                       {standing({2, tray.y, 3.6f}, {0, 0, -0.65f}), standing({0.3f, height, 0.4f}, {postX, 0, 0}),
                        standing({0.3f, height, 0.4f}, {-postX, 0, 0})}};
    return timbers.with(lantern(glow::flame.times(1.2f)), {-postX - 0.23f, 3.05f, 1.5f})
        .with(floorStain(Stain::blood, {2.6f, 2.6f}), {0, 0.04f, 1.2f});
}

platform::MeshRecipe blade() {
    return model("guillotine/blade", [](Shape& shape) {
        shape.with(steel(), rgb(0xb0a8a0))
            .extrude({{-0.72f, 0.12f}, {0.72f, 0.62f}, {0.72f, 1.05f}, {-0.72f, 1.05f}}, 0.06f);
        // The bright cutting strip shares its upper line with the body's lower one, so both slopes
        // must change together: each climbs 0.5 across the width of 1.44.
        shape.with(glowing(steel(), Vec3(0.25f)))
            .extrude({{-0.72f, 0}, {0.72f, 0.5f}, {0.72f, 0.62f}, {-0.72f, 0.12f}}, 0.03f);
        const Shape weight = shape.with(rust());
        // The weight's underside is 1.0 above the blade's lowest corner. At the end of the fall
        // that is 1.72, clear of the boards around the neck, which end at 1.42.
        weight.box({0, 1.25f, 0}, {1.42f, 0.5f, 0.2f}, 0.03f);
        for (float x : {-0.45f, 0.0f, 0.45f}) weight.rod({x, 0.92f, -0.07f}, {x, 0.92f, 0.07f}, 0.05f, 6, true);
        weight.tube(arc({0, 1.6f, 0}, Vec2(0.13f)), 0.035f, 4);
    });
}

platform::MeshRecipe lever() {
    return model("guillotine/lever", [](Shape& shape) {
        shape.with(steel()).bar({0, 0, -0.2f}, {0, 0, leverLength}, {0.06f, 0.11f});
        finished(shape, Finish::red)
            .at({0, 0, leverLength - 0.22f}, {90, 0, 0})
            .lathe({{0, 0}, {0.07f, 0}, {0.06f, 0.25f}, {0.11f, 0.36f}, {0, 0.44f}});
    });
}

platform::MeshRecipe cutMelon() {
    return model("guillotine/cut_melon", [](Shape& shape) {
        for (const Shape& side : shape.sides(0.62f)) {
            const Shape half = side.askew(20).at({0, 0.03f, 0}, {0, 0, 14});
            half.with(plain(), rgb(0x3f6a30)).lathe({{0, 0}, {0.17f, 0.04f}, {0.29f, 0.16f}, {0.33f, 0.32f}}, 12);
            half.with(plain(), rgb(0xd8e0b0)).lathe({{0.33f, 0.32f}, {0.28f, 0.32f}}, 12);
            half.with(flesh(), rgb(0xffb0a8)).lathe({{0.28f, 0.32f}, {0.13f, 0.32f}, {0, 0.22f}}, 12);
            for (float turn = 0; turn < 360; turn += 40) {
                half.with(plain(), rgb(0x181008))
                    .turned({0, turn, 0})
                    .askew(12)
                    .slab({0.19f, 0.32f, 0}, {0.045f, 0.01f, 0.022f});
            }
        }
    });
}

platform::ClipRecipe stroke() {
    return {"guillotine/stroke", [] {
                platform::ClipData clip{.length = 2.4f};
                // Shared by both parts, so that they return together. It reaches 0 at 2.35 s,
                // before the clip ends, which leaves the last pose equal to the first.
                const auto down = [](float time) { return 1 - glm::smoothstep(1.35f, 2.35f, time); };
                clip.turn(leverName, [&](float time) {
                    const float pulled = glm::smoothstep(0.1f, 0.35f, time) * down(time);
                    // As pulled goes from 0 to 1 the pitch goes from -27 to 27 degrees; a negative
                    // pitch lifts the end of the lever.
                    return platform::fromEuler({leverRaised * (1 - 2 * pulled), 0, 0});
                });
                return clip.move(bladeName, [&](float time) {
                    // The fall begins at 0.36 s, just after the lever is fully down at 0.35 s.
                    // Squaring this share gives a steady acceleration: at 0.63 s it is 0.5, and
                    // the blade has covered a quarter of its way.
                    const float falling = glm::clamp((time - 0.36f) / 0.54f, 0.0f, 1.0f);
                    // The stop is 0.4 below the notch because the edge slopes. At the notch's
                    // right rim, x = 0.42, the edge is 0.396 above its low corner, so it ends at
                    // 1.116, just under the notch's bottom at 1.12.
                    return glm::mix(bladeRaised, notch - Vec3(0, 0.4f, 0), falling * falling * down(time));
                });
            }};
}

}  // namespace art::guillotine

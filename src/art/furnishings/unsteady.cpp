/*
 * Draws six standing furnishings; each function names a build lambda and returns it with a size.
 * Many parts are lathe profiles, read as pairs of radius and height, with tubes and boxes added. A
 * call to with hands back a new Shape, while use changes the shape itself, and the gate and the
 * can rely on that for what they draw afterwards. The head of the bust is added whole from
 * mannequinHead.
 */
#include "art/furnishings/unsteady.h"

#include "art/furnishings/mannequins.h"
#include "art/furniture/joinery.h"
#include "art/materials/materials.h"

namespace art {

using namespace materials;

Prop occasionalTable() {
    const auto build = [](Shape& shape) {
        const Shape wood = finished(shape, Finish::walnut);
        mouldedTop(wood, {0.9f, 0.9f}, 1.45f);
        wood.slab({0, 1.28f, 0}, {0.72f, 0.18f, 0.72f}, face::top);
        wood.box({0, 0.42f, 0}, {0.66f, 0.04f, 0.66f}, 0.01f);
        for (const Shape& leg : wood.corners(0.32f, 0.32f)) taperedLeg(leg, 1.3f, 0.05f);
        // Lies 0.006 above the table top at 1.45; at the same height the two surfaces would
        // flicker.
        shape.with(lace()).at({0, 1.456f, 0}, {-90, 0, 0}).disc(0.4f, 10);
        // Frame and picture share this tilted position, so the picture's 0.022 counts from the
        // frame's middle and clears its front at 0.02.
        const Shape photograph = shape.at({0, 1.64f, 0}, {-12, 20, 0});
        finished(photograph, Finish::walnut).box(Vec3(0), {0.32f, 0.4f, 0.04f}, 0.01f);
        photograph.with(painting(paleGirl)).picture({0, 0, 0.022f}, {0.24f, 0.32f});
    };
    return {build, {0.9f, 1.5f, 0.9f}};
}

Prop tallCandlestick() {
    const auto build = [](Shape& shape) {
        shape.with(brass()).lathe({{0, 0},
                                   {0.3f, 0},
                                   {0.28f, 0.06f},
                                   {0.1f, 0.2f},
                                   {0.05f, 0.34f},
                                   {0.11f, 0.45f},
                                   {0.04f, 0.56f},
                                   {0.04f, 1.05f},
                                   {0.1f, 1.14f},
                                   {0.04f, 1.23f},
                                   {0.04f, 1.7f},
                                   {0.22f, 1.84f},
                                   {0, 1.82f}},
                                  7);
        const Shape tallow = shape.with(wax());
        // The last point dips to 2.26, below the rim at 2.3, and leaves a hollow from which the
        // wick rises.
        tallow.lathe({{0.13f, 1.83f}, {0.07f, 1.9f}, {0.065f, 2.3f}, {0, 2.26f}}, 6);
        tallow.tube({{0.19f, 1.85f, 0}, {0.22f, 1.8f, 0}, {0.22f, 1.55f, 0}}, 0.025f, 3, 0.006f);
        tallow.tinted(0.03f).rod({0, 2.26f, 0}, {0.01f, 2.35f, 0}, 0.01f, 3);
    };
    return {build, {0.5f, 2.3f, 0.5f}};
}

Prop coatStand() {
    const auto build = [](Shape& shape) {
        const Shape wood = finished(shape, Finish::walnut);
        wood.lathe({{0.06f, 0.3f}, {0.05f, 2.9f}, {0.08f, 2.98f}, {0, 3.08f}}, 6);
        for (const float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) {
            const Shape quarter = wood.turned({0, yaw, 0});
            quarter.tube(curve({{0, 0.7f, 0.04f}, {0, 0.25f, 0.16f}, {0, 0.02f, 0.48f}}, 2), 0.035f, 4);
            quarter.tube(curve({{0, 2.5f, 0.04f}, {0, 2.62f, 0.3f}, {0, 2.9f, 0.38f}}, 2), 0.028f, 4);
        }
        const Shape cloth = shape.with(wool(), rgb(0x5c5448));
        cloth.at({0, 0, 0.18f}).sheet(12, 4, [](float u, float v) {
            // Six waves in twelve steps round: the cosine is met at 1 and -1 by turns, a ridge and
            // then a trough. Six steps would meet ridges alone and lose the folds.
            const float angle = -2 * platform::pi * u, fold = 1 + 0.18f * v * std::cos(6 * angle);
            // The power puts most of the widening at the shoulders: before the folds it is 0.04 at
            // the top, 0.28 a quarter of the way down and 0.4 at the hem.
            const float width = (0.04f + 0.36f * std::pow(v, 0.3f)) * fold;
            return Vec3(width * std::sin(angle), 2.68f - 1.75f * v, 0.5f * width * std::cos(angle));
        });
        // Near the end of the hook at yaw 225, where 0.38 * sin 225 = -0.27 in both x and z.
        cloth.tinted(0.5f)
            .at({-0.28f, 2.8f, -0.28f}, {-20, 0, 20})
            .lathe({{0, 0.1f}, {0.16f, 0}, {0.3f, 0}, {0.17f, 0.04f}, {0.15f, 0.2f}, {0, 0.23f}});
    };
    return {build, {0.75f, 3, 0.75f}};
}

Prop bustOnPedestal() {
    const auto build = [](Shape& shape) {
        const Shape stone = shape.with(limewash(), rgb(0xc8ccc8));
        stone.box({0, 0.08f, 0}, {0.7f, 0.16f, 0.7f});
        stone.lathe({{0.31f, 0.16f}, {0.22f, 0.3f}, {0.19f, 1.5f}, {0.3f, 1.64f}}, 8);
        // Seven steps of 45 degrees give eight flutes; going on to 360 would lay a ninth over the
        // first. The arc lies in x and y, so its y serves as z below.
        for (const Vec3 foot : arc(Vec3(0), Vec2(0.2f), 0, 315, 7)) {
            stone.rod({foot.x, 0.3f, foot.y}, {0.9f * foot.x, 1.52f, 0.9f * foot.y}, 0.045f, 3);
        }
        stone.box({0, 1.69f, 0}, {0.66f, 0.1f, 0.66f});
        stone.ellipsoid({0, 1.82f, 0}, {0.3f, 0.16f, 0.17f});
        shape.at({0, 1.9f, 0}).scaled(0.9f).add(mannequinHead());
    };
    return {build, {0.7f, 2.4f, 0.7f}};
}

Prop looseGate() {
    const auto build = [](Shape& shape) {
        shape.use(steel(), rgb(0x787068));
        for (const Shape& stile : shape.sides(0.66f)) stile.slab({0, 1.45f, 0}, {0.09f, 2.9f, 0.09f});
        for (const float y : {0.15f, 1.4f, 2.7f}) shape.slab({0, y, 0}, {1.3f, 0.1f, 0.07f});
        for (int i = -2; i <= 2; ++i) {
            shape.at({0.22f * float(i), 0, 0}).lathe({{0.025f, 0.15f}, {0.025f, 2.85f}, {0.055f, 2.9f}, {0, 3.1f}}, 4);
        }
        shape.box({0.52f, 1.4f, 0}, {0.3f, 0.34f, 0.13f});
    };
    return {build, {1.4f, 3.1f, 0.14f}};
}

Prop limeCan() {
    const auto build = [](Shape& shape) {
        // The profile goes over the rim at 0.46 and down inside to 0.38, where the lime starts at
        // the same radius, so no gap shows.
        shape.use(steel()).lathe({{0, 0}, {0.19f, 0}, {0.18f, 0.2f}, {0.19f, 0.46f}, {0.17f, 0.46f}, {0.17f, 0.38f}});
        shape.tube(arc({0, 0.42f, 0}, Vec2(0.2f), 0, 180, 5), 0.01f, 3);
        shape.with(limewash()).lathe({{0.17f, 0.38f}, {0, 0.43f}});
    };
    return {build, {0.38f, 0.46f, 0.38f}};
}

}  // namespace art

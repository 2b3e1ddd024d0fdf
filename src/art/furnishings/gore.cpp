/*
 * Pairs two builders with mesh names and returns them as recipes. One scatters drips and sagging
 * strands below a ceiling, and the other lays flat stains at fixed places on a cot and its floor.
 */
#include "art/furnishings/gore.h"

#include "art/materials/materials.h"

namespace art {
namespace {

void buildHangingBlood(Shape& shape) {
    platform::Random& dice = shape.random();
    const Shape wet = shape.with({.color = rgb(0x640a08), .glow = Vec3(0.012f), .shine = 0.9f}).varied(0.45f);
    for (int i = 0; i < 11; ++i) {
        const float drop = dice.between(0.5f, 2.1f), girth = dice.between(0.03f, 0.06f);
        const Vec3 root{dice.spread(1.1f), 0, dice.spread(1.1f)};
        // The profile has to keep rising from tip to root. At the shortest drop, 0.5, its middle
        // heights are -0.28, -0.275 and -0.25, so a smaller minimum would soon fold it back on
        // itself.
        wet.at(root).lathe({{0, -drop},
                            {0.8f * girth, 0.05f - drop},
                            {0.2f * girth, 0.22f - drop},
                            {0.5f * girth, -0.55f * drop},
                            {0.9f * girth, -0.25f},
                            {2.4f * girth, 0.02f}},
                           5);
        // Drips 0, 3, 6 and 9 also send a strand to a second point on the ceiling.
        if (i % 3 != 0) continue;
        const Vec3 other{dice.spread(1.1f), 0.05f, dice.spread(1.1f)};
        wet.tube(curve({root, (root + other) / 2.0f - Vec3(0, 0.5f * drop, 0), other}, 4), 0.6f * girth, 4, 0.012f);
    }
}

void buildBloodOnCot(Shape& shape) {
    const Shape blood = shape.with(materials::stain(materials::Stain::blood));
    const auto spill = [&](Vec3 centre, Vec2 size, float yaw) {
        blood.at(centre, {-90, yaw, 0}).picture(Vec3(0), size);
    };
    spill({0, 0.93f, 1.05f}, {1.2f, 0.9f}, 0);
    spill({0, 0.82f, -0.35f}, {1.4f, 1.3f}, 170);
    spill({-1.3f, 0.05f, -0.2f}, {1.5f, 1.5f}, 70);
}

}  // namespace

platform::MeshRecipe hangingBlood() {
    return model("gore/hanging_blood", buildHangingBlood);
}

platform::MeshRecipe bloodOnCot() {
    return model("gore/blood_on_cot", buildBloodOnCot);
}

}  // namespace art

/*
 * Small fittings that the locks and the door share. Each draws onto the Shape it is given, in that
 * shape's frame, except `lit`, which returns a shape with a new material. Round ones are lathed
 * about y, then turned to face +z.
 */
#include "art/locks/ironmongery.h"

#include "art/materials/materials.h"

namespace art::locks {

void rivet(const Shape& shape, Vec2 at, float radius) {
    shape.at({at, 0}, {90, 0, 0}).lathe({{radius, 0}, {0, radius * 0.8f}}, 4);
}

// Rivets sit 0.06 in from the edges, so x and y must both exceed 0.12.
void rivetedPlate(const Shape& shape, Vec3 size) {
    shape.box({0, 0, size.z / 2}, size, 0.015f, face::back);
    const Vec2 corner = Vec2(size) / 2.0f - 0.06f;
    for (const Shape& side : shape.at({0, 0, size.z}).tinted(1.3f).sides()) {
        for (const float y : {-corner.y, corner.y}) rivet(side, {corner.x, y}, 0.028f);
    }
}

// The back is left open and has to lie against something.
void boss(const Shape& shape, float radius, float depth, int sides) {
    shape.turned({90, 0, 0}).lathe({{radius, 0}, {radius, depth * 0.7f}, {radius * 0.85f, depth}, {0, depth}}, sides);
}

void keyholeMark(const Shape& shape, float height) {
    const Shape dark = shape.tinted(0.02f).at({0, 0, 0.004f}).scaled(height);
    dark.at({0, 0.25f, 0}).disc(0.25f, 8);
    dark.polygon({{-0.2f, -0.5f, 0}, {0.2f, -0.5f, 0}, {0.07f, 0.1f, 0}, {-0.07f, 0.1f, 0}});
}

void chain(const Shape& shape, Vec3 from, Vec3 to, float sag) {
    constexpr float pitch = 0.15f;
    // The count comes from the straight distance, so a deep sag stretches the steps. A distance of
    // 1.35 gives ten links.
    const int links = int(glm::distance(from, to) / pitch) + 1;
    const auto joint = [&](int link) {
        const float share = float(link) / float(links);
        return glm::mix(from, to, share) - Vec3(0, 4 * sag * share * (1 - share), 0);
    };
    for (int link = 0; link < links; ++link) {
        // Neighbours are turned 90 degrees apart, as in a real chain.
        const Shape along = shape.aimed(joint(link), joint(link + 1)).turned({0, link % 2 ? 65 : -25, 0});
        along.tube(arc({0, pitch / 2, 0}, {0.055f, 0.115f}, 0, 360, 6), 0.017f, 3);
    }
}

Shape lit(const Shape& shape, Color colour) {
    return shape.with(materials::glowing(materials::plain(), Vec3(1.3f)), colour);
}

}  // namespace art::locks

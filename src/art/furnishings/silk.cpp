/*
 * Draws a hanging cocoon, a clutch of eggs and an orb web from threads and turned profiles. `silk`
 * gives the cocoon and the bed of the eggs a common colour, while the web has a faintly glowing
 * thread of its own.
 */
#include "art/furnishings/silk.h"

#include "art/materials/materials.h"

namespace art {
namespace {

Shape silk(const Shape& shape) {
    return shape.with(materials::linen(), rgb(0xdcdcd0));
}

}  // namespace

Prop cocoon(float length, float drop) {
    return {[=](Shape& shape) {
        for (int i = 0; i < 3; ++i) silk(shape).askew(180).rod({0.35f, 0.15f, 0}, {0, -drop - 0.1f, 0}, 0.014f, 3);
        // The outline is one unit tall. Scaling by `length` and then stepping down by 1 puts its
        // top at the hanging point and its head end `length` below.
        const Shape body = silk(shape).at({0, -drop, 0}).askew(180, 4).scaled(length).at({0, -1, 0});
        const Outline girth{{0, 0},          {0.06f, 0.03f}, {0.075f, 0.1f}, {0.06f, 0.17f}, {0.145f, 0.25f},
                            {0.125f, 0.45f}, {0.13f, 0.58f}, {0.08f, 0.78f}, {0.05f, 0.93f}, {0, 1}};
        const Shape flattened = body.scaled({1, 1, 0.75f});
        flattened.lathe(girth, 8);
        Path winding;
        // The first and last segments run to the axis and are skipped. The other seven give 56
        // points at 1.05 radians each, about nine turns, held 8 percent outside the skin.
        for (std::size_t i = 2; i + 1 < girth.size(); ++i) {
            for (int step = 0; step < 8; ++step) {
                const Vec2 at = glm::mix(girth[i - 1], girth[i], float(step) / 8);
                const float angle = float(winding.size()) * 1.05f;
                winding.emplace_back(1.08f * at.x * std::cos(angle), at.y + shape.random().spread(0.02f),
                                     1.08f * at.x * std::sin(angle));
            }
        }
        flattened.tinted(0.7f).tube(winding, 0.007f, 3);
    }};
}

Prop eggSacs(int count) {
    Prop clutch{[=](Shape& shape) {
        platform::Random& random = shape.random();
        const Shape egg = shape.with(materials::glowing(materials::bone(), {0.2f, 0.27f, 0.12f})).varied(0.5f);
        for (int i = 0; i < count; ++i) {
            // With the turn of 137.5 degrees, the square root packs the eggs evenly. A count of 0
            // skips the loop, so nothing divides by it.
            const float out = 0.8f * std::sqrt(float(i) / float(count)), radius = random.between(0.17f, 0.3f);
            egg.turned({0, 137.5f * float(i), 0})
                .ellipsoid({out, radius + 0.5f * (0.7f - out), 0}, {radius, radius * 1.25f, radius}, 7);
        }
        silk(shape).lathe({{1.15f, 0}, {0.7f, 0.14f}, {0, 0.45f}}, 7);
    }};
    clutch.lights = {{{0, 1.4f, 0}, Vec3(0.6f, 0.9f, 0.4f) * 1.6f, 0.35f}};
    return clutch;
}

Prop orbWeb(const Outline& anchors) {
    // The outline is copied into the closure, so the caller's may go.
    return {[=](Shape& shape) {
        const Shape thread = shape.with(materials::glowing(materials::plain(), {0.035f, 0.045f, 0.05f}));
        for (Vec2 anchor : anchors) thread.rod(Vec3(0), {anchor, 0}, 0.016f, 3);
        for (float share = 0.12f; share < 0.8f; share += 0.11f) {
            for (std::size_t i = 0; i < anchors.size(); ++i) {
                if (shape.random().between(0, 1) < 0.12f) continue;
                // The remainder joins the last spoke to the first. Anchors out of order would make
                // the threads cross.
                const Vec3 from{anchors[i] * share, 0}, to{anchors[(i + 1) % anchors.size()] * share, 0};
                thread.tube({from, (from + to) * 0.46f - Vec3(0, 0.04f, 0), to}, 0.011f, 3);
            }
        }
    }};
}

}  // namespace art

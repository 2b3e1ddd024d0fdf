/*
 * Hangs a skull on a shield and gives it a mirrored pair of antlers. antlerTrophy picks one of two
 * antler functions, and its lambda draws the skull and then runs the chosen function for either
 * side. The drawing is made at the elk's size, and the whole prop is scaled down for a deer.
 */
#include "art/furnishings/trophies.h"

#include "art/furniture/joinery.h"
#include "art/materials/materials.h"

namespace art {
namespace {

void skullOnShield(const Shape& shape) {
    finished(shape, Finish::walnut)
        .at({0, 0, 0.05f})
        .extrude({{0, -0.75f}, {0.4f, -0.4f}, {0.46f, 0.3f}, {0, 0.45f}, {-0.46f, 0.3f}, {-0.4f, -0.4f}}, 0.1f);
    // A pitch of 152 points the muzzle, the far end of the profile, down and out from the wall.
    // Negative z then faces the room, which is why the eye holes sit there.
    const Shape skull = shape.with(materials::bone()).at({0, 0.15f, 0.22f}, {152, 0, 0}), hollow = skull.tinted(0.05f);
    skull.scaled({1, 1, 0.72f})
        .lathe({{0, -0.12f}, {0.2f, 0}, {0.26f, 0.25f}, {0.15f, 0.5f}, {0.12f, 0.9f}, {0.07f, 1.1f}, {0, 1.12f}});
    for (const Shape& side : hollow.sides(0.17f)) side.ellipsoid({0, 0.28f, -0.1f}, {0.075f, 0.095f, 0.07f}, 6);
    hollow.ellipsoid({0, 0.86f, -0.06f}, {0.055f, 0.2f, 0.045f}, 6);
}

void deerAntler(const Shape& horn) {
    const Path beam = curve({{0.1f, 0.05f, -0.05f}, {0.7f, 0.35f, 0.1f}, {1.2f, 0.8f, 0.2f}, {1.15f, 1.35f, 0.4f}}, 2);
    horn.tube(beam, 0.06f, 4, 0.015f);
    // Reads beam[1] to beam[4] unchecked, so the curve has to yield at least five points.
    for (std::size_t i = 1; i < 5; ++i)
        horn.tube({beam[i], beam[i] + Vec3(-0.04f, 0.2f, 0.2f), beam[i] + Vec3(-0.15f, 0.5f, 0.28f)}, 0.04f, 3, 0.008f);
}

void elkAntler(const Shape& horn) {
    horn.tube(curve({{0.1f, 0, 0}, {0.35f, 0.03f, 0.05f}, {0.6f, 0.16f, 0.05f}}, 2), 0.06f);
    const Shape palm = horn.at({0.5f, 0.1f, 0.05f}, {22, -14, 0});
    palm.extrude({{0, 0}, {0.4f, 0}, {0.72f, 0.22f}, {0.7f, 0.55f}, {0.42f, 0.75f}, {0.2f, 0.66f}, {0.12f, 0.25f}},
                 0.05f);
    // Tines fan from -10 to 110 degrees, rooted 0.24 from their centre, inside the palm's edge.
    for (int i = 0; i < 6; ++i) {
        const Shape tine = palm.at({0.4f, 0.35f, 0}, {0, 0, -10 + 24 * float(i)});
        tine.tube({{0.24f, 0, 0}, {0.5f, 0.02f, 0.03f}, {horn.random().between(0.62f, 0.8f), 0.1f, 0.12f}}, 0.07f, 4,
                  0.008f);
    }
}

}  // namespace

Prop antlerTrophy(Quarry quarry) {
    const bool elk = quarry == Quarry::elk;
    // Both functions become pointers of one type here, so they must keep the same signature.
    const auto build = [antler = elk ? elkAntler : deerAntler](Shape& shape) {
        skullOnShield(shape);
        for (const Shape& side : shape.with(materials::bone(), rgb(0xc0a884)).at({0, 0.15f, 0.28f}).sides())
            antler(side);
    };
    return Prop{build, {3, 2, 0.8f}}.scaled(elk ? 1 : 0.75f);
}

}  // namespace art

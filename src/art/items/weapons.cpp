/*
 * Builds the crossbow, its bolt, the shotgun whole and in pieces, pepper spray and a freeze trap,
 * along with the clips that swing the shotgun's barrels. Helpers for the stock, action and shell
 * serve both the assembled gun and the loose parts, so a change to one shows in both. Assembled
 * weapons are joined with Prop::with, which keeps the first prop's size; the stock or body must
 * therefore state a size that covers the whole weapon.
 */
#include "art/items/weapons.h"

#include "art/items/finish.h"
#include "art/materials/define.h"

namespace art::items {
namespace {

constexpr std::uint32_t walnut = 0xa86438;
constexpr float openAngle = 32;

// Seen from the side, the first coordinate runs along z and the second is height. The half circle
// from 180 to 360 hangs below the given point, with the tongue inside it.
void addTrigger(const Shape& pen, Vec3 at) {
    const Shape side = sideOn(metal(pen, brass).at(at));
    side.tube(arc(Vec3(0), {0.09f, 0.085f}, 180, 360, 5), 0.01f, 4);
    side.extrude({{-0.02f, 0}, {0.01f, 0}, {0.015f, -0.06f}}, 0.016f);
}

/// Along y, with the brass at the origin.
void addShell(const Shape& pen, float radius, float length) {
    metal(pen, brass).lathe({{0, 0}, {radius * 1.1f, 0}, {radius, 0.015f}, {radius, length * 0.28f}}, 10);
    // The red case starts at the radius and height where the brass ends, 28% of the way up, so no
    // gap shows. Its end dips slightly towards the centre.
    metal(pen, red).lathe({{radius, length * 0.28f}, {radius, length}, {0, length * 0.97f}}, 10);
}

/// Oval sections, each {z, top, bottom, half width}, from the butt forward.
void addStock(const Shape& pen, std::initializer_list<platform::Vec4> sections) {
    std::vector<Path> rows;
    for (const platform::Vec4 at : sections) {
        // A section becomes an oval midway between its top and bottom: 0.26 and 0 give a centre at
        // 0.13 and a half height of 0.13. Sections with equal top and bottom and no width shrink
        // to a point; placed at the same z as their neighbour, they close the stock with a flat
        // end.
        rows.push_back(arc({0, (at.y + at.z) / 2, at.x}, {at.w, (at.y - at.z) / 2}, 22.5f, 382.5f));
    }
    pen.loft(rows, 60);
}

void addGunStock(const Shape& pen) {
    addStock(wood(pen, walnut), {{-1.05f, 0.13f, 0.13f, 0},
                                 {-1.05f, 0.26f, 0, 0.06f},
                                 {-0.68f, 0.27f, 0.1f, 0.058f},
                                 {-0.56f, 0.23f, 0.11f, 0.045f},
                                 {-0.36f, 0.31f, 0.17f, 0.06f},
                                 {-0.36f, 0.24f, 0.24f, 0}});
}

void addAction(const Shape& pen) {
    const Shape iron = metal(pen, 0x7c8288);
    iron.box({0, 0.245f, -0.28f}, {0.16f, 0.15f, 0.2f}, 0.03f);
    // This lug runs from z -0.21 to -0.05 and so surrounds shotgunHinge at -0.08, where the
    // barrels turn.
    iron.box({0, 0.195f, -0.13f}, {0.13f, 0.06f, 0.16f});
    for (const Shape& side : metal(pen, gunmetal).sides(0.05f)) {
        sideOn(side).extrude({{-0.34f, 0.3f}, {-0.29f, 0.3f}, {-0.31f, 0.37f}, {-0.39f, 0.4f}, {-0.345f, 0.355f}},
                             0.02f);
    }
    // The plates are centred on the sides of the box, whose half width is 0.08, so half their
    // thickness stands out.
    for (const Shape& side : metal(pen, brass).sides(0.08f)) {
        sideOn(side).extrude({{-0.35f, 0.245f}, {-0.31f, 0.21f}, {-0.21f, 0.21f}, {-0.21f, 0.28f}, {-0.31f, 0.28f}},
                             0.008f);
    }
    addTrigger(pen, {0, 0.175f, -0.33f});
}

// Openness maps the share of time gone, 0 to 1, to a share of openAngle, where 0 is shut. It is a
// plain function pointer, so the lambdas passed in cannot capture anything.
platform::ClipRecipe barrelsClip(std::string name, float seconds, float (*openness)(float share)) {
    return {std::move(name), [=] {
                platform::ClipData clip{.length = seconds};
                clip.turn(barrelsName, [=](float time) {
                    return platform::fromEuler({openAngle * openness(time / seconds), 0, 0});
                });
                return clip;
            }};
}

}  // namespace

Prop crossbowStock() {
    const auto build = [](Shape& pen) {
        addStock(wood(pen, 0xc08850), {{-0.75f, 0.11f, 0.11f, 0},
                                       {-0.75f, 0.22f, 0, 0.055f},
                                       {-0.42f, 0.22f, 0.09f, 0.05f},
                                       {-0.2f, 0.27f, 0.11f, 0.065f},
                                       {0.6f, 0.27f, 0.17f, 0.05f},
                                       {0.6f, 0.22f, 0.22f, 0}});
        const Shape iron = metal(pen, gunmetal);
        iron.slab({0, 0.265f, 0.22f}, {0.04f, 0.012f, 0.74f}, face::bottom);
        iron.box({0, 0.22f, 0.52f}, {0.14f, 0.12f, 0.08f});
        // The drawn string in crossbowBow ends at z -0.02 and height 0.29, against this roller.
        // Move them together.
        metal(pen, brass).rod({-0.05f, 0.28f, -0.04f}, {0.05f, 0.28f, -0.04f}, 0.03f, 6, true);
        lying(iron, 0.22f).tube(arc({0, 0.6f, 0}, {0.09f, 0.14f}, -10, 190, 5), 0.012f, 4);
        addTrigger(pen, {0, 0.125f, -0.16f});
    };
    return {build, {1.2f, 0.31f, 1.5f}};
}

Prop crossbowBow(bool drawn) {
    const auto build = [drawn](Shape& pen) {
        // Drawing the bow pulls its tips in and back. Half the string is then about 0.57 long
        // against 0.6 at rest, so it hardly seems to stretch.
        const Vec3 tip = drawn ? Vec3(0.5f, 0.28f, 0.26f) : Vec3(0.6f, 0.28f, 0.38f);
        for (const Shape& side : pen.sides()) {
            metal(side, 0x8c949c)
                .tube(curve({{0, 0.23f, 0.52f}, {0.3f, 0.25f, drawn ? 0.45f : 0.49f}, tip}), 0.036f, 5, 0.016f);
            // Each side has half the string, meeting at x = 0: straight across at rest, a V when
            // drawn.
            matt(side, cream).rod(tip, {0, 0.29f, drawn ? -0.02f : tip.z}, 0.008f, 3);
        }
    };
    // The bow borrows the stock's size, whose width of 1.2 is twice the resting tip's 0.6.
    return {build, crossbowStock().size};
}

Prop crossbow() {
    return crossbowStock().with(crossbowBow(false));
}

/// A dart with a glass belly.
Prop bolt() {
    const auto build = [](Shape& pen) {
        // The axis lies 0.04 up and the point is 0.38 along it. In weapon_effects.h boltTip relies
        // on that height, so changes here must be carried over.
        const Shape dart = lying(pen, 0.04f);
        metal(dart, steel).lathe({{0, -0.36f}, {0.014f, -0.36f}, {0.014f, 0.04f}, {0.036f, 0.06f}}, 6);
        metal(dart, 0x78e060).lathe({{0.036f, 0.06f}, {0.036f, 0.21f}}, 6);
        metal(dart, steel).lathe({{0.036f, 0.21f}, {0.01f, 0.24f}, {0, 0.38f}}, 6);
        // The vanes point to both sides and up. One pointing down would reach 0.075 below an axis
        // only 0.04 high, and so go through whatever the bolt lies on.
        for (const float roll : {0.0f, 90.0f, 180.0f}) {
            metal(dart, red)
                .turned({0, roll, 0})
                .extrude({{0, -0.34f}, {0.075f, -0.37f}, {0.06f, -0.24f}, {0, -0.15f}}, 0.008f);
        }
    };
    return {build, {0.15f, 0.11f, 0.76f}};
}

Prop shotgunBody() {
    const auto build = [](Shape& pen) {
        addGunStock(pen);
        addAction(pen);
    };
    return {build, {0.18f, 0.4f, 2.1f}};
}

Prop shotgunBarrels() {
    const auto build = [](Shape& pen) {
        for (const Shape& barrel : lying(pen, 0.07f).sides(0.04f)) {
            // The barrels start 0.1 behind the hinge and end 1.13 ahead of it. From the hinge at z
            // -0.08 that puts the muzzle at 1.05, as shotgunMuzzle states.
            metal(barrel, 0x5c6470).lathe({{0.032f, -0.1f}, {0.045f, -0.1f}, {0.037f, 1.13f}, {0.028f, 1.13f}}, 7);
            // The bores are not hollow. Nearly black caps, dished inwards at both ends, stand in
            // for the holes.
            metal(barrel, 0x080808).lathe({{0, -0.08f}, {0.032f, -0.1f}}, 7);
            metal(barrel, 0x080808).lathe({{0.028f, 1.13f}, {0, 1.1f}}, 7);
        }
        wood(pen, walnut).box({0, 0.015f, 0.28f}, {0.15f, 0.08f, 0.5f}, 0.03f);
        metal(pen, brass).slab({0, 0.11f, 1.08f}, {0.014f, 0.03f, 0.02f});
    };
    return {build, {0.17f, 0.15f, 1.23f}};
}

Prop shellsInBreech() {
    return {[](Shape& pen) {
        // Height and spacing repeat those of shotgunBarrels, so the shells sit in the bores. Their
        // bases stand 0.012 behind the breech, and the brass rim, 0.033 wide, overlaps the 0.032
        // bore.
        for (const Shape& barrel : lying(pen, 0.07f).sides(0.04f)) addShell(barrel.at({0, -0.112f, 0}), 0.03f, 0.16f);
    }};
}

Prop shotgun() {
    return shotgunBody().with(shotgunBarrels(), shotgunHinge);
}

platform::ClipRecipe shotgunCloses() {
    // The fifth power delays the movement and then snaps: halfway through, the barrels are still
    // 97% open.
    return barrelsClip("items/shotgun_closes", 0.6f, [](float share) { return 1 - std::pow(share, 5.0f); });
}

platform::ClipRecipe shotgunOpens() {
    return barrelsClip("items/shotgun_opens", 0.5f, [](float share) {
        // Where the cosine passes through 0 the barrels are fully open, first at a share of about
        // 0.4. The absolute value makes them bounce back from that stop instead of swinging past
        // it, and the squared factor shrinks the bounces until they rest open at 1.
        return 1 - (1 - share) * (1 - share) * std::abs(std::cos(5 * share * share + 2 * share));
    });
}

Prop looseStock() {
    // Laid on its side by a quarter turn about z. The offsets bring the stock, which lies from z
    // -1.05 to -0.36, back over the origin.
    return {[](Shape& pen) { addGunStock(pen.at({0.15f, 0.06f, 0.7f}, {0, 0, 90})); }, {0.32f, 0.12f, 0.7f}};
}

Prop looseAction() {
    return {[](Shape& pen) {
                // The offset is applied inside the scaling, so it is in the action's own units:
                // 0.08 raises the piece by 0.104.
                addAction(pen.scaled(1.3f).at({0.245f, 0.08f, 0.23f}, {0, 0, 90}));
            },
            {0.42f, 0.21f, 0.48f}};
}

Prop looseBarrels() {
    // The barrels run from -0.1 to 1.13 about their hinge, so -0.515 centres them. Raising them by
    // 0.025 rests the wooden fore-end on the ground.
    return {[](Shape& pen) { pen.at({0, 0.025f, -0.515f}).add(shotgunBarrels()); }, shotgunBarrels().size};
}

Prop shells() {
    const auto build = [](Shape& pen) {
        addShell(lying(pen.at({-0.08f, 0, -0.14f}, {0, -10, 0}), 0.05f), 0.05f, 0.28f);
        addShell(lying(pen.at({0.05f, 0, -0.12f}, {0, 16, 0}), 0.05f), 0.05f, 0.28f);
    };
    return {build, {0.36f, 0.12f, 0.32f}};
}

Prop pepperSpray() {
    const auto build = [](Shape& pen) {
        metal(pen, black).lathe({{0, 0}, {0.09f, 0}, {0.09f, 0.07f}}, 10);
        metal(pen, 0xf07818).lathe({{0.09f, 0.07f}, {0.09f, 0.3f}}, 10);
        metal(pen, steel).lathe({{0.09f, 0.3f}, {0.094f, 0.32f}, {0.05f, 0.37f}, {0, 0.37f}}, 10);
        metal(pen, red).box({0, 0.405f, 0.01f}, {0.075f, 0.08f, 0.1f}, 0.015f);
        metal(pen, cream).rod({0, 0.41f, 0.05f}, {0, 0.41f, 0.09f}, 0.015f, 5, true);
        // The ten-sided can is 0.0856 deep at the middle of a flat side and 0.09 at a corner;
        // these badges reach 0.094 and so stand clear of it.
        for (const float z : {-0.088f, 0.088f}) {
            metal(pen, 0x981010)
                .at({0, 0.19f, z})
                .extrude({{-0.02f, 0.07f},
                          {0.025f, 0.07f},
                          {0.03f, 0},
                          {0.01f, -0.05f},
                          {-0.035f, -0.085f},
                          {-0.015f, -0.01f}},
                         0.012f);
        }
    };
    return {build, {0.19f, 0.45f, 0.19f}};
}

namespace {

/// Frosted steel round a ring of lamps, with a snowflake stamped in the middle.
Material treadPlate(bool armed) {
    // The two states paint different pictures and so need different names.
    return materials::define(
        armed ? "freeze_trap_armed" : "freeze_trap_safe", {.size = {256, 256}, .shine = 0.5f},
        [armed](const paint::Noise& noise) {
            using namespace paint;
            const Color lamp = armed ? ink(0x40ff78) : ink(0xff3a24);
            Canvas plate(noise.clouds(5) * 0.12f + 0.5f, {0x4c5660, 0x8c9ca8, 0xc4d6e2});
            plate.vary(noise.grit(), 0.12f);
            const Pen pen(plate);
            for (const float radius : {0.47f, 0.3f, 0.17f}) {
                pen.fill(outline(circle({0.5f, 0.5f}, radius), 0.012f), ink(0x2a3038, 0.8f), 0.004f);
            }
            pen.fill(star({0.5f, 0.5f}, 0.13f, 6, 0.25f), ink(0xe8f6ff), 0.004f);
            for (int i = 0; i < 12; ++i) {
                // The lamps sit at 0.385, midway between the rings at 0.3 and 0.47. Their wide
                // glow is painted first, then the lamp, then the highlight, so the smaller spots
                // stay on top.
                const Vec2 place = Vec2(0.5f) + heading(30.0f * float(i) + 15) * 0.385f;
                pen.fill(circle(place, 0.05f), brightened(lamp, 0.5f), 0.03f);
                pen.fill(circle(place, 0.028f), lamp, 0.006f);
                pen.fill(circle(place - Vec2(0.008f), 0.009f), ink(0xffffff, 0.8f), 0.006f);
            }
            const Field rime = ramp(0.6f, 1.4f, noise.other(3).clouds(14));
            // The frost goes on last and so veils the lamps and the star as well.
            plate.cover(ink(0xeaf6ff), rime * 0.45f);
            return plate;
        });
}

}  // namespace

platform::TextureRecipe freezeTrapPlate(bool armed) {
    return treadPlate(armed).texture;
}

/// A tread plate between flasks of something very cold. Its first material is the plate, whose lamps show red while
/// it is safe and green while it is armed.
Prop freezeTrap() {
    const auto build = [](Shape& pen) {
        Material plate = treadPlate(false);
        plate.glow = Vec3(0.45f);
        // Keep this ahead of the metal parts: it makes the plate the first material, the one that
        // freezeTrapPlate is meant for.
        faceUp(pen, 0.072f).with(plate).mapped().disc(0.3f, 24);
        metal(pen, 0x7c8c98).lathe({{0, 0}, {0.36f, 0}, {0.34f, 0.07f}, {0.3f, 0.07f}}, 24);
        metal(pen, 0xd8eef8).lathe({{0.07f, 0.07f}, {0.065f, 0.12f}, {0, 0.125f}}, 12);
        for (const float yaw : {0.0f, 120.0f, 240.0f}) {
            const Shape third = pen.turned({0, yaw, 0});
            metal(third, 0x2070c0).slab({0, 0.13f, 0.16f}, {0.022f, 0.014f, 0.2f}, face::bottom);
            // The quarter turn lays the flask across its spoke. At height 0.135 with a radius of
            // 0.065, it just rests on the casing's top at 0.07.
            const Shape flask = third.at({0, 0.135f, 0.25f}, {0, 0, 90});
            metal(flask, 0x50d0ff).lathe({{0, -0.16f}, {0.065f, -0.13f}, {0.065f, 0.11f}, {0.025f, 0.15f}}, 12);
            metal(flask, brass).cylinder({0, 0.15f, 0}, 0.03f, 0.05f, 8);
        }
    };
    return {build, {0.72f, 0.2f, 0.72f}};
}

}  // namespace art::items

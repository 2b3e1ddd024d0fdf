/*
 * Builds the meshes of the house's gas cans, whole and burst, its rotten boards, and its tripwire
 * with bracket and bell, and the clip that swings the bell. The burst can repeats the foot ring
 * and lower wall of the whole one, so that it can stand in the same place. Bracket and bell meet
 * at bellPivot: the bracket's arm ends there, and the bell is modelled hanging from its own
 * origin, about which the clip turns it.
 */
#include "art/mechanisms/hazards.h"

#include "art/furniture/joinery.h"
#include "art/materials/materials.h"

namespace art::hazards {
namespace {

using namespace materials;
using platform::ClipData;
using platform::fromEuler;

}  // namespace

platform::MeshRecipe gasCan() {
    const auto build = [](Shape& pen) {
        const Shape paint = pen.with(enamel(), rgb(0xa8281e));
        paint.lathe({{0.3f, 0.05f},
                     {0.34f, 0.12f},
                     {0.35f, 0.3f},
                     {0.35f, 0.9f},
                     {0.33f, 1.02f},
                     {0.24f, 1.1f},
                     {0.1f, 1.13f},
                     {0, 1.13f}},
                    16);
        pen.with(rust(), rgb(0x8a5a40)).lathe({{0.31f, 0}, {0.32f, 0.12f}, {0.3f, 0.12f}, {0.29f, 0}}, 16);
        // The painted band is 0.012 outside the wall's radius of 0.35; at the same radius the two
        // surfaces would flicker through each other.
        pen.with(enamel(), rgb(0xe8dcc0)).lathe({{0.362f, 0.55f}, {0.362f, 0.7f}}, 16);
        const Shape guard = pen.with(rust(), rgb(0x9a4a34));
        // The collar starts at 1.1, a little below the shoulder's surface, so no gap shows under
        // it. The valve's wheel has to stay within its inner radius of 0.105.
        guard.lathe({{0.12f, 1.1f}, {0.13f, 1.28f}, {0.115f, 1.28f}, {0.105f, 1.12f}}, 10);
        const Shape valve = pen.with(brass());
        valve.cylinder({0, 1.12f, 0}, 0.045f, 0.1f, 8);
        valve.rod({0, 1.18f, 0}, {0.1f, 1.2f, 0}, 0.02f, 6, true);
        valve.with(iron()).cylinder({0, 1.22f, 0}, 0.06f, 0.025f, 8);
    };
    return model("hazards/gas_can", build);
}

platform::MeshRecipe burstGasCan() {
    const auto build = [](Shape& pen) {
        // Scorched to the metal, with a little of the red left low down where the fire licked least.
        const Shape scorched = pen.with(rust(), rgb(0x3a2c26)), soot = pen.with(iron(), rgb(0x1c1a18));
        pen.with(rust(), rgb(0x5a3a2c)).lathe({{0.31f, 0}, {0.32f, 0.12f}, {0.3f, 0.12f}, {0.29f, 0}}, 16);
        scorched.lathe({{0.3f, 0.05f}, {0.34f, 0.12f}, {0.355f, 0.3f}, {0.345f, 0.3f}, {0.33f, 0.13f}, {0, 0.1f}}, 16);
        pen.with(enamel(), rgb(0x5a1e18)).lathe({{0.352f, 0.14f}, {0.357f, 0.22f}}, 16);
        platform::Random& random = pen.random();
        // The wall tore into strips that peeled outward and down, each its own length.
        constexpr int strips = 9;
        for (int i = 0; i < strips; ++i) {
            const float middle = 2 * platform::pi * (float(i) + random.spread(0.2f)) / strips;
            // Each strip has 40 degrees of the wall to itself and fills 22 to 34 of them, which
            // leaves ragged gaps between most neighbours.
            const float half = platform::pi / strips * random.between(0.55f, 0.85f);
            // The drawn number is the whole angle of the curl in radians, about 92 to 183 degrees.
            // Divided by the length it becomes a curvature, so short strips curl as far round as
            // long ones.
            const float length = random.between(0.14f, 0.42f), bend = random.between(1.6f, 3.2f) / length;
            const auto point = [=](float u, float v) {
                // The square of v keeps the strip broad near its root and narrows it to 0.3 of its
                // width at the tip.
                const float angle = middle + half * (2 * u - 1) * (1 - 0.7f * v * v), s = v * length;
                const Vec3 out{std::sin(angle), 0, std::cos(angle)};
                // The strip follows a circle of radius 1 / bend that leaves the wall upright at
                // radius 0.35 and height 0.3, where the bottom's torn rim is. With length 0.32 and
                // a curl of 2.4, bend is 7.5 and the tip ends at radius 0.58 and height 0.39,
                // already on its way down.
                const float rim = 0.35f + (1 - std::cos(bend * s)) / bend;
                return Vec3(0, 0.3f + std::sin(bend * s) / bend, 0) + out * rim;
            };
            scorched.sheet(2, 5, point);
            // The same surface again for the other side: reversing u turns its face over, and the
            // small drop keeps the two layers apart where the strip lies level.
            soot.sheet(2, 5, [&](float u, float v) { return point(1 - u, v) - Vec3(0, 0.006f, 0); });
        }
        // The valve, blown off its neck, lies beside it.
        const Shape valve = pen.with(brass(), rgb(0x6a5a3a)).at({0.55f, 0.04f, 0.2f}, {80, 30, 0});
        valve.cylinder(Vec3(0), 0.045f, 0.1f, 8);
        valve.with(iron()).cylinder({0, 0.1f, 0}, 0.06f, 0.025f, 8);
    };
    return model("hazards/gas_can_burst", build);
}

platform::MeshRecipe rottenBoard(float length, int variant) {
    const auto build = [length, variant](Shape& pen) {
        const Shape wood = pen.with(atticPlanks(), rgb(variant % 2 ? 0x6c6458 : 0x625a50)).aligned(true);
        // The board is 0.97 wide, so boards laid 1 apart show a gap of 0.03.
        wood.box({0, -0.05f, 0}, {0.97f, 0.1f, length}, 0.015f);
        const Shape rot = pen.with(greyWood(), rgb(0x5a4c40));
        for (int knot = 0; knot < 2; ++knot) {
            // The remainder scatters the patches differently for each of nine successive variants,
            // yet the same way every time. Variant 1 gives 7 and 3, so z is 0.33 and -0.12 of the
            // length. A negative variant would give negative remainders and could put a patch
            // beyond the board's end.
            const float z = length * (float((variant * 7 + knot * 5) % 9) / 9 - 0.45f);
            rot.at({0.2f - 0.4f * float(knot), 0.002f, z}, {-90, 0, 0}).askew(40).picture({0, 0, 0}, {0.3f, 0.5f});
        }
    };
    return model("hazards/rotten_board_" + std::to_string(variant), build);
}

platform::MeshRecipe tripwire(float length) {
    const auto build = [length](Shape& pen) {
        // The material needs its namespace here, because the local variable of the same name
        // already hides it within its own initialiser.
        const Shape steel = pen.with(materials::steel(), rgb(0xb8b4a8));
        constexpr float ankle = 0.32f;
        // The far end is 0.02 lower, which still lies within that eye's ring of radius 0.035.
        steel.rod({-length / 2, ankle, 0}, {length / 2, ankle - 0.02f, 0}, 0.012f, 4);
        for (const float x : {-length / 2, length / 2}) {
            steel.rod({x, 0, 0}, {x, ankle, 0}, 0.02f, 5, true);
            steel.tube(arc({x, ankle, 0}, {0.035f, 0.035f}, 0, 360, 6), 0.008f, 4);
        }
        pen.with(linen(), rgb(0x8a7a60))
            .rod({-length / 2, ankle, 0}, {-length / 2, bellHeight - 0.2f, 0.02f}, 0.01f, 4);
    };
    return model("hazards/tripwire", build);
}

platform::MeshRecipe bellBracket() {
    const auto build = [](Shape& pen) {
        const Shape black = pen.with(iron());
        black.box({0, 0, 0.02f}, {0.2f, 0.32f, 0.04f}, 0.01f);
        black.tube({{0, 0.05f, 0.04f}, {0, 0.1f, 0.2f}, {0, 0.06f, 0.34f}, bellPivot + Vec3(0, 0.04f, 0)}, 0.018f, 5);
        black.tube(arc(bellPivot, {0.03f, 0.03f}, 0, 360, 6), 0.008f, 4);
    };
    return model("hazards/bell_bracket", build);
}

platform::MeshRecipe bell() {
    const auto build = [](Shape& pen) {
        const Shape metal = pen.with(materials::brass(), rgb(0xd8b070));
        // The profile goes down the outside, round the lip and back up the inside, which gives the
        // bell a wall and closes its crown at -0.1, where the clapper's rod begins.
        metal.lathe({{0, -0.05f},
                     {0.05f, -0.06f},
                     {0.085f, -0.12f},
                     {0.1f, -0.22f},
                     {0.14f, -0.3f},
                     {0.135f, -0.31f},
                     {0.085f, -0.24f},
                     {0.07f, -0.12f},
                     {0, -0.1f}},
                    12);
        metal.tube(arc({0, -0.02f, 0}, {0.03f, 0.03f}, 0, 360, 6), 0.01f, 4);
        pen.with(iron()).rod({0, -0.1f, 0}, {0, -0.26f, 0}, 0.008f, 4);
        pen.with(iron()).ellipsoid({0, -0.27f, 0}, Vec3(0.025f), 6);
    };
    return model("hazards/bell", build);
}

platform::ClipRecipe bellSwings() {
    return {"hazards/bell_swings", [] {
                ClipData data;
                data.length = 3;
                data.turn(bellName, [](float time) {
                    // A decaying sine starts from 0, so the bell leaves its rest without a jump.
                    // Its first swing peaks near 28 degrees at 0.2 s, and by 3 s less than 1
                    // degree is left.
                    const float swing = 38 * std::exp(-1.3f * time) * std::sin(time * 2 * platform::pi * 1.05f);
                    return fromEuler({swing, 0, 0});
                });
                return data;
            }};
}

}  // namespace art::hazards

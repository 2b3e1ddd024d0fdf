/*
 * Builds stores for a farm as props, where a closure draws the object on the Shape it is handed.
 * Sizes are captured by value because the closure outlives the call that made it. Placement and
 * wear come from `shape.random()`, so adding or reordering a draw changes the ones after it. The
 * small helpers draw one item in the frame the caller has already placed and turned.
 */
#include "art/furnishings/provisions.h"

#include "art/furnishings/farm_kitchen.h"

#include <numbers>

namespace art {

using platform::Random;

namespace {

/// A lump of coal: rounded where it rubbed on the others, and never quite as wide one way as the other.
void lump(const Shape& shape, float radius) {
    Random& random = shape.random();
    const Vec3 radii = radius * Vec3(1, random.between(0.5f, 0.8f), random.between(0.6f, 0.95f));
    shape.askew(180, 40).ellipsoid(Vec3(0), radii, 5);
}

void hook(const Shape& shape) {
    shape.with(materials::rust())
        .tube({{0, 0, -0.08f},
               {0, 0.08f, 0},
               {0, -0.05f, 0.07f},
               {0, -0.3f, 0},
               {0, -0.42f, -0.09f},
               {0, -0.28f, -0.18f}},
              0.018f, 3);
}

void sausage(const Shape& shape) {
    // The arc runs from 100 to 440 degrees, so the loop stays open by 20 degrees. It tops out near
    // -0.75 + 0.38 = -0.37, level with the bend of `hook`.
    shape.askew(40)
        .with(materials::flesh(), rgb(0x604038))
        .tube(arc({0, -0.75f, 0}, {0.16f, 0.38f}, 100, 440, 9), 0.06f);
}

}  // namespace

Prop potatoBin(float width) {
    return solidProp({width, 1.1f, 1.5f}, [=](Shape& shape) {
        Random& random = shape.random();
        const Shape wood = finished(shape, Finish::weathered).varied(0.4f);
        for (const Shape& post : wood.corners(width / 2 - 0.08f, 0.64f)) post.slab(standing({0.13f, 1.2f, 0.13f}));
        for (const float y : {0.2f, 0.56f, 0.92f}) {
            if (y < 0.9f) wood.at({0, y, 0.73f}).askew(0, 1).slab(Vec3(0), {width, 0.28f, 0.05f});
            wood.slab({0, y, -0.73f}, {width, 0.28f, 0.05f});
            for (const Shape& side : wood.sides(width / 2)) side.slab({0, y, 0}, {0.05f, 0.28f, 1.44f});
        }
        // The heap falls 0.25 for each unit toward +z: 0.945 at z = -0.58, 0.655 at z = 0.58.
        // Earth and potatoes both take their height from here, so they move together.
        const auto level = [](float z) { return 0.8f - z * 0.25f; };
        shape.with(materials::earth())
            .bar({0, level(0.68f) - 0.3f, 0.6f}, {0, level(-0.68f) - 0.3f, -0.68f}, {width - 0.1f, 0.5f});
        // The default width of 3 gives 48 potatoes, and every third one sprouts, which makes 16
        // shoots.
        for (int i = 0; i < int(width * 16); ++i) {
            const float z = random.spread(0.58f);
            const Vec3 at{random.spread(width / 2 - 0.15f), level(z), z};
            shape.with(materials::burlap(), rgb(0xa08868))
                .varied(0.4f)
                .at(at)
                .askew(90)
                .ellipsoid(Vec3(0), {0.14f, 0.1f, 0.1f}, 5);
            if (i % 3) continue;
            const Vec3 tip{random.spread(0.3f), random.between(0.4f, 1.1f), random.between(0, 0.4f)};
            shape.with(materials::bone())
                .at(at)
                .tube({Vec3(0), tip * 0.4f + random.insideUnitSphere() * 0.12f,
                       tip * 0.75f + random.insideUnitSphere() * 0.12f, tip},
                      0.018f, 3, 0.004f);
        }
    });
}

Prop tappedCask() {
    return solidProp({1.5f, 1.85f, 1.9f}, [](Shape& shape) {
        // Turning by 90 about x lays the profile's y axis along z. Its +y end, with the head sunk
        // 0.1 behind the rim, then faces the tap, which starts on that head at z = 0.8.
        const Shape wood = finished(shape, Finish::oak), cask = wood.at({0, 1.1f, 0}, {90, 0, 0});
        cask.lathe({{0, -0.85f},
                    {0.6f, -0.9f},
                    {0.74f, -0.35f},
                    {0.74f, 0.35f},
                    {0.6f, 0.9f},
                    {0.54f, 0.9f},
                    {0.54f, 0.8f},
                    {0, 0.8f}},
                   12);
        for (const float end : {-1.0f, 1.0f}) {
            // Scaling y by -1 mirrors both hoops to the other end. Their radii follow the cask's
            // outline, 0.015 to 0.018 further out, so a change to one needs a change to the other.
            const Shape hoops = cask.with(materials::rust(), rgb(0x807068)).scaled({1, end, 1});
            hoops.lathe({{0.755f, 0.3f}, {0.735f, 0.44f}}, 12);
            hoops.lathe({{0.66f, 0.73f}, {0.625f, 0.87f}}, 12);
            wood.tinted(0.6f)
                .at({0, 0, end * 0.55f})
                .extrude({{-0.75f, 0}, {0.75f, 0}, {0.65f, 0.75f}, {0, 0.4f}, {-0.65f, 0.75f}}, 0.18f);
        }
        const Shape tap = shape.with(materials::brass());
        tap.tube({{0, 0.75f, 0.8f}, {0, 0.75f, 1.05f}, {0, 0.62f, 1.1f}}, 0.04f);
        tap.slab({0, 0.84f, 1}, {0.16f, 0.1f, 0.03f});
    });
}

Prop crock() {
    const auto build = [](Shape& shape) {
        shape.with(materials::porcelain(), rgb(0x7c5838))
            .varied(0.4f)
            .lathe({{0.26f, 0}, {0.37f, 0.25f}, {0.37f, 0.5f}, {0.27f, 0.66f}, {0.31f, 0.72f}}, 9);
        finished(shape, Finish::weathered).cylinder({0, 0.71f, 0}, 0.33f, 0.04f);
        shape.with(materials::concrete()).askew(90).ellipsoid({0, 0.82f, 0}, {0.18f, 0.1f, 0.13f}, 5);
    };
    return {build, {0.74f, 0.9f, 0.74f}};
}

Prop meatRail(float length, float drop) {
    return {[=](Shape& shape) {
        const Shape pole = finished(shape, Finish::weathered).at({0, -drop, 0});
        pole.rod({-length / 2, 0, 0}, {length / 2, 0, 0}, 0.055f, 5, true);
        for (const Shape& end : pole.with(materials::rust()).sides(length / 2 - 0.15f))
            end.rod(Vec3(0), {0, drop, 0}, 0.02f, 3);
        // Hooks stand 0.5 apart and leave the ends free: a length of 4 gives seven, from x = -1.5
        // to 1.5 before jitter, and a length under 1 gives none. Hams take i = 0, 3, 6 and
        // sausages 2, 8, 14, so no hook carries both.
        for (int i = 0; i < int(length / 0.5f) - 1; ++i) {
            const Shape place = pole.at({0.5f * float(i + 1) - length / 2 + shape.random().spread(0.08f), 0, 0});
            hook(place.askew(40));
            if (i % 3 == 0) place.at({0, -0.3f, -0.08f}).add(curedHam(1.2f));
            if (i % 6 == 2) sausage(place);
        }
    }};
}

Prop coalHeap(Vec3 size) {
    const auto build = [=](Shape& shape) {
        Random& random = shape.random();
        // Only this core is stretched by `size`. The lumps are drawn on `shape` with just their
        // positions multiplied, so they keep their proportions in a long heap.
        const Shape coal = shape.with(materials::iron(), rgb(0x9090a0)).varied(0.5f).scaled(size);
        coal.lathe({{0.44f, 0}, {0.2f, 0.62f}, {0, 0.9f}}, 7);
        for (int i = 0; i < int(size.x * size.z * 16); ++i) {
            // The square root spreads lumps evenly over the disc. The core's foot ends at 0.44, so
            // about 38 percent land beyond it, where the height below clamps to 0: out = 0.22
            // gives 0.5, out = 0.5 gives 0.
            const float out = std::sqrt(random.unit()) * 0.56f, angle = random.spread(std::numbers::pi_v<float>);
            const Vec3 at{std::cos(angle) * out, std::max(0.0f, 1 - out / 0.44f), std::sin(angle) * out};
            lump(shape.with(materials::iron(), rgb(0x58565c)).varied(0.5f).at(at * size + Vec3(0, 0.04f, 0)),
                 random.between(0.08f, 0.2f));
        }
    };
    return {build, size};
}

Prop shovel() {
    return {[](Shape& shape) {
        // Leaning by -11 about x carries the grip at y = 2.4 back by about 0.46, just short of the
        // wall.
        const Shape leaning = shape.turned({-11, 0, 3});
        finished(leaning, Finish::pine).rod({0, 0.5f, 0}, {0, 2.2f, 0}, 0.035f, 5);
        const Shape iron = leaning.with(materials::rust());
        iron.extrude(
            {{-0.2f, 0}, {0.2f, 0}, {0.25f, 0.55f}, {0.05f, 0.62f}, {0, 0.85f}, {-0.05f, 0.62f}, {-0.25f, 0.55f}},
            0.04f);
        iron.tube({{0, 2.15f, 0}, {0.12f, 2.4f, 0}, {-0.12f, 2.4f, 0}, {0, 2.15f, 0}}, 0.025f, 4);
    }};
}

}  // namespace art

/*
 * Draws five study furnishings and returns them as Prop values, a lambda that draws into a Shape
 * together with a size. Calls such as with, at and turned give back a new Shape, so a material or
 * position reaches just what is drawn through that result. The lamp adds lights, the globe goes
 * through solidProp, and the wall of cuttings takes its disorder from the shape's random source.
 */
#include "art/furnishings/study_things.h"

#include "art/furniture/joinery.h"

namespace art {

using namespace materials;

Prop readingLamp() {
    const auto build = [](Shape& shape) {
        const Shape metal = shape.with(brass()).tinted(0.5f);
        metal.lathe({{0.2f, 0}, {0.17f, 0.04f}, {0.03f, 0.08f}, {0, 0.08f}});
        metal.tube(curve({{0, 0.05f, 0}, {0, 0.5f, -0.1f}, {0, 0.85f, -0.05f}, {0, 0.85f, 0.15f}}, 2), 0.02f, 4);
        Material glass = glowing(plain(), Vec3(0.8f));
        glass.twoSided = true;
        shape.with(glass, rgb(0x386c48))
            .at({0, 0.68f, 0.18f})
            .scaled({1.7f, 1, 1})
            .lathe({{0.2f, 0}, {0.16f, 0.12f}, {0, 0.18f}});
    };
    // The first light sits at 0.62, just under the shade's edge at 0.68; the second, at 1.3, is
    // well clear of its top at 0.86.
    return {build,
            {0.7f, 0.85f, 0.5f},
            {},
            {{{0, 0.62f, 0.2f}, Vec3(1, 0.85f, 0.55f) * 1.0f, 0.06f},
             {{0, 1.3f, 0.18f}, Vec3(0.62f, 1, 0.7f) * 6.5f, 0.25f}}};
}

Prop typewriter() {
    return {[](Shape& shape) {
                const Shape black = shape.with(iron()).tinted(0.5f);
                // Turning by -90 sends the profile's x to +z, so the low edge at 0.34 becomes the
                // front.
                black.turned({0, -90, 0})
                    .extrude({{-0.3f, 0}, {0.34f, 0}, {0.34f, 0.05f}, {0.02f, 0.18f}, {0, 0.3f}, {-0.3f, 0.3f}}, 0.62f);
                black.rod({-0.42f, 0.35f, -0.18f}, {0.36f, 0.35f, -0.18f}, 0.06f, 6, true);
                for (int key = 0; key < 24; ++key) {
                    // Whole division gives rows 0 to 2. Key 10 is row 1, column 2: x = 0.066 *
                    // -1.5 = -0.099, y = 0.15, z = 0.19.
                    const auto row = float(key / 8);
                    shape.with(plain())
                        .at({0.066f * (float(key % 8) - 3.5f), 0.11f + 0.04f * row, 0.28f - 0.09f * row}, {-80, 0, 0})
                        .disc(0.024f, 5);
                }
                shape.with(newsprint()).at({0, 0.58f, -0.26f}, {-18, 0, 0}).slab(Vec3(0), {0.42f, 0.46f, 0.006f});
            },
            {0.8f, 0.8f, 0.7f}};
}

Prop floorGlobe() {
    return solidProp({1.1f, 2, 1.1f}, [](Shape& shape) {
        const Shape wood = finished(shape, Finish::walnut);
        wood.lathe({{0.42f, 0}, {0.38f, 0.08f}, {0.08f, 0.18f}, {0.14f, 0.45f}, {0.05f, 0.7f}, {0.09f, 0.92f}});
        // The ring's radius of 0.55 brings it down to 0.91, where it meets the stand's top at
        // 0.92.
        const Shape axis = shape.at({0, 1.46f, 0}, {0, 0, 23});
        axis.with(lathAndPlaster(), rgb(0xa8b098)).ellipsoid(Vec3(0), Vec3(0.48f), 12);
        axis.with(brass()).tube(arc(Vec3(0), Vec2(0.55f), 0, 360, 14), 0.025f, 4);
    });
}

Prop pinnedCuttings(Vec2 size) {
    return {[=](Shape& shape) {
                platform::Random& random = shape.random();
                // Part cells are dropped: 3.2 by 2.4 gives 5 columns and 3 rows. Under 0.6 wide or
                // 0.7 high there are no cells, and as the loop is then skipped, nothing is divided
                // by zero.
                const int columns = int(size.x / 0.6f), rows = int(size.y / 0.7f);
                Path pins;
                for (int i = 0; i < columns * rows; ++i) {
                    const Vec2 cell = (Vec2(i % columns, i / columns) + 0.5f) / Vec2(columns, rows) - 0.5f;
                    // The two parities give four depths, 0.02 to 0.056, so sheets in neighbouring
                    // cells, diagonals included, differ in depth where they overlap.
                    const Vec3 middle{cell * size + Vec2(random.spread(0.08f), random.spread(0.12f)),
                                      0.02f + 0.012f * float((i % columns) % 2 + i / columns % 2 * 2)};
                    const Shape sheet = shape.at(middle, {0, 0, random.spread(9)});
                    if (i % 5 == 2) {
                        sheet.with(painting(i % 2 ? scratchedOutFace : paleGirl)).picture(Vec3(0), {0.39f, 0.52f});
                    } else {
                        sheet.with(newsprint())
                            .varied(0.35f)
                            .slab(Vec3(0), {random.between(0.35f, 0.55f), random.between(0.4f, 0.7f), 0},
                                  face::all & ~face::front);
                    }
                    pins.emplace_back(middle.x, middle.y + 0.17f, 0.08f);
                }
                const Shape thread = shape.with(plain(), rgb(0xa01c14));
                // Writing i + 1 < size keeps the unsigned test right when there are no pins. With
                // 15 pins, pin 4 is tied to (4 * 5 + 3) % 15 = 8.
                for (std::size_t i = 0; i + 1 < pins.size(); i += 2)
                    thread.rod(pins[i], pins[(i * 5 + 3) % pins.size()], 0.01f, 3);
            },
            {size, 0.1f}};
}

Prop bearskin() {
    return {[](Shape& shape) {
                const Shape fur = shape.with(deadGrass(), rgb(0x786058));
                // Half the hide, starting and ending on the midline, where its mirror image joins
                // it. Pitched by 90, its y becomes z, so 1.45 is the neck end.
                const Outline half{{0, -1.7f},     {0.6f, -1.5f}, {1.3f, -2},   {1.65f, -1.7f},
                                   {1.05f, -0.8f}, {0.95f, 0.1f}, {1.8f, 0.9f}, {1.6f, 1.3f},
                                   {0.6f, 1},      {0.3f, 1.45f}, {0, 1.45f}};
                for (const Shape& side : fur.sides()) {
                    side.at({0, 0.03f, 0}, {90, 0, 0}).extrude(half, 0.06f);
                    side.ellipsoid({0.26f, 0.46f, 1.5f}, {0.09f, 0.1f, 0.05f}, 5);
                    side.with(plain(), rgb(0xd8a040)).ellipsoid({0.15f, 0.36f, 1.92f}, Vec3(0.035f), 4);
                    side.with(plain()).rod({0.08f, 0.14f, 2.2f}, {0.08f, 0.02f, 2.22f}, 0.02f, 3);
                }
                fur.ellipsoid({0, 0.24f, 1.62f}, {0.36f, 0.27f, 0.42f});
                fur.ellipsoid({0, 0.2f, 2.03f}, {0.17f, 0.13f, 0.26f}, 6);
                fur.tinted(0.1f).ellipsoid({0, 0.25f, 2.27f}, Vec3(0.06f), 4);
            },
            {3.6f, 0.5f, 4.4f}};
}

}  // namespace art

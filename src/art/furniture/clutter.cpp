/*
 * Draws small loose objects and flat marks, each as a Prop made of a closure that draws into a
 * Shape and a size worked out beside it. The closures capture by value, so they do not depend on
 * the caller's arguments staying alive. The size is not measured from the drawing, so a change to
 * one has to be carried over to the other. Variety comes from `shape.random()`, where an extra
 * draw shifts the values that later draws receive. The rows and stacks of books share one helper,
 * and papers, broom and rubble share another for random places.
 */
#include "art/furniture/clutter.h"

namespace art {

using platform::pi;
using platform::Random;

namespace {

// Holds a stain off the surface it marks, so that the two do not lie in one plane and flicker.
constexpr float decalGap = 0.02f;

/// A book that stands on the origin with its spine to +z.
void book(const Shape& shape, Vec3 size) {
    // The spine texture holds `booksPerTile` spines side by side, each `share` of its width, and
    // one of them is picked at random.
    const float spine = float(shape.random().range(0, materials::booksPerTile)), share = 1.0f / materials::booksPerTile;
    const Shape cover = shape.with(materials::bookSpines());
    const Bounds block = standing(size);
    cover.mapped({spine * share, 0}, {(spine + 1) * share, 1}).picture({0, size.y / 2, size.z / 2}, Vec2(size));
    // The boards take their colour from a tiny patch of the same spine, so they match it: spine 2
    // samples from 2.25 to 2.3 shares across. The last argument of `slab` lists the faces to leave
    // out, so only left and right are drawn here. The paper block below adds top, bottom and back,
    // and the spine picture closes the front.
    cover.mapped({(spine + 0.25f) * share, 0.7f}, {(spine + 0.3f) * share, 0.705f})
        .slab(block, face::all & ~(face::left | face::right));
    shape.with(materials::paper(), rgb(0xb8ac90)).slab(block, face::left | face::right | face::front);
}

// Flattens a random point of the unit ball onto the floor, so the result has y = 0 and lies no
// further than `spread` from the origin.
Vec3 scattered(Random& random, float spread) {
    return random.insideUnitSphere() * Vec3(spread, 0, spread);
}

// Lathe points are radius, then height. The second, dark lathe drops from the rim at 0.58 to a
// point at 0.4, which makes the shaft look hollow. Foot and sole are round lathes squeezed in x;
// the sole reaches from z = -0.125 to 0.375 and juts out a little past the foot.
void boot(const Shape& shape) {
    shape.scaled({0.85f, 1, 1.1f}).lathe({{0.095f, 0.02f}, {0.08f, 0.2f}, {0.115f, 0.42f}, {0.11f, 0.58f}}, 6);
    shape.tinted(0.2f).scaled({0.85f, 1, 1.1f}).lathe({{0.11f, 0.58f}, {0, 0.4f}}, 6);
    shape.at({0, 0.02f, 0.15f}).scaled({0.5f, 1, 1}).lathe({{0.21f, 0}, {0.18f, 0.09f}, {0, 0.15f}}, 8);
    shape.tinted(0.4f).at({0, 0, 0.125f}).scaled({0.45f, 1, 1}).lathe({{0.25f, 0}, {0.25f, 0.03f}, {0, 0.03f}}, 8);
}

}  // namespace

// Fills the row from +x toward -x, where `x` is the right edge of the next book. The 0.34 kept
// free at the end takes the last upright book's overshoot and the leaning one. With length 1 the
// uprights start at 0.5 and stop once x is -0.16 or less; a length below 0.34 gives the leaning
// book alone.
Prop bookRow(float length) {
    return {[=](Shape& shape) {
                Random& random = shape.random();
                const Shape books = shape.varied(0.3f);
                float x = length / 2;
                while (x > 0.34f - length / 2) {
                    const Vec3 size{random.between(0.07f, 0.15f), random.between(0.36f, 0.5f),
                                    random.between(0.27f, 0.34f)};
                    book(books.at({x - size.x / 2, 0, random.spread(0.02f)}), size);
                    x -= size.x + 0.003f;
                }
                // A roll of -18 degrees tips the top toward +x, where its corner meets the last
                // upright book. It also pushes the lower right corner down by 0.04 * sin 18, about
                // 0.012, which the lift in y makes up for.
                book(books.at({x - 0.16f, 0.012f, 0}, {0, 0, -18}), {0.08f, 0.42f, 0.3f});
            },
            {length, 0.5f, 0.36f}};
}

Prop bookStack(int count) {
    constexpr float thickness = 0.085f;
    return {
        [=](Shape& shape) {
            for (int i = 0; i < count; ++i) {
                const Vec3 size{thickness, shape.random().between(0.38f, 0.5f), shape.random().between(0.27f, 0.35f)};
                // Read from the right: the book is rolled onto its side, which leaves it reaching
                // from x = 0 to -size.y, and the shift by half its height centres it. Only then
                // does `askew` turn it, about the middle of the pile. Three books have their
                // centres at 0.0425, 0.1275 and 0.2125.
                book(shape.at({0, thickness * (float(i) + 0.5f), 0}).askew(22).at({size.y / 2, 0, 0}, {0, 0, 90}),
                     size);
            }
        },
        {0.55f, thickness * float(count), 0.45f}};
}

Prop openBook() {
    return {[](Shape& shape) {
                shape.with(materials::paper(), rgb(0x50302a)).slab({0, 0.01f, 0}, {0.68f, 0.02f, 0.47f}, face::bottom);
                // One half of the pages is drawn from the spine outward and mirrored for the
                // other. The outline falls from 0.07 to 0.04 at x = 0, which leaves the gutter
                // between them.
                for (const Shape& half : shape.with(materials::paper()).sides()) {
                    half.extrude(
                        {{0, 0.02f}, {0.32f, 0.02f}, {0.29f, 0.05f}, {0.12f, 0.075f}, {0.05f, 0.07f}, {0, 0.04f}},
                        0.44f);
                }
            },
            {0.68f, 0.08f, 0.47f}};
}

Prop papers(int count, float spread) {
    return {[=](Shape& shape) {
                for (int i = 0; i < count; ++i) {
                    const float curl = shape.random().between(0.01f, 0.06f);
                    // Each sheet lies 0.005 above the one before, so overlapping sheets never
                    // share a plane: five of them lie from 0.012 to 0.032.
                    const Vec3 place = scattered(shape.random(), spread) + Vec3(0, 0.012f + 0.005f * float(i), 0);
                    // With two steps along u, only the last edge passes 0.9 and curls. Its lift
                    // grows from 0.3 to 1.3 times `curl` across the sheet, at most 0.078.
                    shape.with(materials::newsprint()).varied().at(place).askew(180).sheet(2, 1, [=](float u, float v) {
                        return Vec3((v - 0.5f) * 0.36f, u > 0.9f ? curl * (0.3f + v) : 0, (u - 0.5f) * 0.5f);
                    });
                }
            },
            {2 * spread + 0.5f, 0.1f, 2 * spread + 0.5f}};
}

Prop newspaperBundle() {
    return {[](Shape& shape) {
                const Shape print = shape.with(materials::newsprint()).varied(0.3f);
                for (const float y : {0.04f, 0.12f, 0.2f, 0.28f})
                    print.askew(7).slab({0, y, 0}, {0.66f, 0.08f, 0.48f}, face::bottom);
                // The sheaves end at 0.32. The two cords are slabs slightly larger than the pile,
                // with tops at 0.33 and 0.334, so they show on its outside and do not share a
                // plane where they cross.
                print.tinted(rgb(0x6a5434)).slab({0, 0.165f, 0}, {0.72f, 0.33f, 0.02f}, face::bottom);
                print.tinted(rgb(0x6a5434)).slab({0, 0.167f, 0}, {0.02f, 0.334f, 0.55f}, face::bottom);
            },
            {0.72f, 0.34f, 0.55f}};
}

Prop boots() {
    return {[](Shape& shape) {
                for (const Shape& side : shape.with(materials::leather(), rgb(0x70645c)).sides(0.15f)) {
                    // A boot reaches further forward than back from its own origin, so the shift
                    // of -0.1 roughly centres the pair in z.
                    boot(side.at({0, 0, shape.random().spread(0.05f) - 0.1f}, {0, 10, 0}).askew(12, 2));
                }
            },
            {0.55f, 0.58f, 0.5f}};
}

Prop rag(float size) {
    return {[=](Shape& shape) {
                Random& random = shape.random();
                shape.with(materials::linen(), fadedCloth(random)).askew(180).sheet(4, 9, [&](float u, float v) {
                    // The ten columns of points get pleat heights 0, 1, 2, 0 and so on, ending at
                    // 0. Rounding matters because v * 9 may fall just short of a whole number.
                    const auto pleat = float(std::lround(v * 9) % 3);
                    // The sine brings the heap down to the floor at both ends of the cloth. At its
                    // highest it is 2 * 0.09, which with the 0.015 below stays within the 0.2
                    // given as the height.
                    const float heap = std::sin(u * pi) * pleat * random.between(0.03f, 0.09f);
                    const Vec2 flat = Vec2(v - 0.5f, u - 0.5f) * Vec2(0.55f + 0.25f * std::sin(u * 4), 1);
                    return Vec3(flat.x + 0.1f * std::sin(u * 6), 0.015f + heap, flat.y + random.spread(0.06f)) * size;
                });
            },
            {size, size * 0.2f, size}};
}

// The outline is rounded at its +x end only. The turn of -90 degrees brings that end to +z, so the
// folds face the front and the extruded length runs along x.
Prop foldedLinen(int count) {
    constexpr float layer = 0.09f;
    return {[=](Shape& shape) {
                for (int i = 0; i < count; ++i) {
                    const Color colour = glm::mix(fadedCloth(shape.random()), Color(1), 0.4f);
                    shape.with(materials::linen(), colour)
                        .at({0, layer * float(i), 0})
                        .askew(7)
                        .turned({0, -90, 0})
                        .extrude(
                            {{-0.24f, 0}, {0.2f, 0}, {0.25f, 0.028f}, {0.25f, 0.062f}, {0.2f, layer}, {-0.24f, layer}},
                            shape.random().between(0.52f, 0.6f));
                }
            },
            {0.6f, layer * float(count), 0.5f}};
}

Prop broom() {
    return {
        [](Shape& shape) {
            // From here on y runs up the handle, from the floor to the wall. That line is about
            // 2.44 long, just where the cylinder ends (0.6 + 1.84).
            const Shape wood = finished(shape, Finish::pine).aimed({0, 0.02f, 0.1f}, {0, 2.4f, -0.46f});
            wood.cylinder({0, 0.6f, 0}, 0.028f, 1.84f, 5);
            wood.tinted(0.3f).lathe({{0.07f, 0.56f}, {0.06f, 0.64f}}, 6);
            for (int i = 0; i < 14; ++i) {
                // A straw's foot lands in an ellipse of 0.28 by 0.13, and its upper end sits at
                // 0.15 of that offset, so the bundle narrows into the binding.
                const Vec3 tip = scattered(shape.random(), 1) * Vec3(0.28f, 0, 0.13f);
                wood.tinted(rgb(0xb09060)).varied(0.5f).tube({tip * 0.15f + Vec3(0, 0.72f, 0), tip}, 0.045f, 3, 0.025f);
            }
        },
        {0.55f, 2.4f, 0.7f}};
}

Prop handTool(int number) {
    return {
        [=](Shape& shape) {
            // The tools are drawn upright in x and y and then laid down, so an extrusion's
            // thickness becomes height. The lift of 0.028 is about half the thickest part, the
            // hammer head.
            const Shape flat = shape.at({0, 0.028f, 0}, {-90, 0, 0});
            const Shape wood = finished(flat, Finish::oak), metal = flat.with(materials::rust(), rgb(0xa0a0a8));
            // Numbers wrap round every four, and a negative remainder falls to the default. Each
            // case leaves by `return`, with no `break`, and the lambda's deduced return type
            // requires all of them to return the same type.
            switch (number % 4) {
                case 0:
                    wood.rod({-0.28f, 0, 0}, {0.24f, 0, 0}, 0.026f, 5, true);
                    return metal.extrude(
                        {{0.18f, -0.11f}, {0.26f, -0.11f}, {0.26f, 0.04f}, {0.21f, 0.14f}, {0.18f, 0.04f}}, 0.06f);
                case 1:
                    wood.extrude({{-0.42f, -0.11f}, {-0.22f, -0.09f}, {-0.22f, 0.09f}, {-0.44f, 0.09f}, {-0.38f, 0}},
                                 0.05f);
                    return metal.extrude({{-0.26f, -0.11f}, {0.44f, 0.01f}, {0.44f, 0.08f}, {-0.26f, 0.08f}}, 0.012f);
                case 2:
                    wood.rod({-0.26f, 0, 0}, {-0.06f, 0, 0}, 0.03f, 5, true);
                    return metal.bar({-0.06f, 0, 0}, {0.28f, 0, 0}, {0.015f, 0.045f});
                default:
                    return metal.extrude({{-0.25f, -0.025f},
                                          {0.12f, -0.025f},
                                          {0.17f, -0.075f},
                                          {0.26f, -0.04f},
                                          {0.19f, -0.025f},
                                          {0.19f, 0.025f},
                                          {0.26f, 0.04f},
                                          {0.17f, 0.075f},
                                          {0.12f, 0.025f},
                                          {-0.25f, 0.025f}},
                                         0.04f);
            }
        },
        {0.88f, 0.06f, 0.26f}};
}

Prop ropeCoil() {
    return {[](Shape& shape) {
                // The first two points are the loose end, which runs in to the start of the coil.
                Path coil{{0.55f, 0.04f, -0.6f}, {0.42f, 0.04f, -0.3f}};
                for (int i = 0; i < 25; ++i) {
                    // A step of 0.76 radians gives a little over 8 points a turn, so 25 points
                    // make nearly 3 turns. A turn climbs about 0.05, less than the rope's 0.08
                    // thickness, and draws in by about 0.025, so the turns bed into each other.
                    const float angle = float(i) * 0.76f,
                                radius = 0.36f - 0.003f * float(i) + shape.random().spread(0.02f);
                    coil.emplace_back(radius * std::cos(angle), 0.04f + 0.006f * float(i), radius * std::sin(angle));
                }
                shape.with(materials::rope()).tube(coil, 0.04f, 4);
            },
            {0.9f, 0.22f, 0.9f}};
}

Prop firewood(int bottomRow) {
    constexpr float pitch = 0.26f, rise = 0.21f;
    // A row has one log fewer than the row below, so capping the rows at `bottomRow` keeps at
    // least one log in each.
    const int rows = std::min(bottomRow, 4);
    return {[=](Shape& shape) {
                for (int row = 0; row < rows; ++row) {
                    for (int i = 0; i < bottomRow - row; ++i) {
                        // Centring each row shifts it by half a pitch against the one below, so
                        // logs rest over gaps: a bottom row of 4 has x = -0.39, -0.13, 0.13 and
                        // 0.39, and the next -0.26, 0 and 0.26.
                        const float x = (float(i) - float(bottomRow - row - 1) / 2) * pitch,
                                    r = shape.random().between(0.12f, 0.15f);
                        const Shape log =
                            shape.at({x, 0.12f + rise * float(row), shape.random().spread(0.07f)}, {90, 0, 0})
                                .askew(180, 2);
                        finished(log, Finish::pine)
                            .tinted(rgb(0x64584e))
                            .varied(0.4f)
                            .lathe({{0, -0.38f}, {r, -0.38f}, {r, 0.38f}}, 5);
                        // The front end is a lathe of its own because split wood is paler than the
                        // bark, which covers the sides and the back.
                        finished(log, Finish::pine).varied(0.4f).lathe({{r, 0.38f}, {0, 0.38f}}, 5);
                    }
                }
            },
            {pitch * float(bottomRow), rise * float(rows) + 0.06f, 0.9f}};
}

Prop rubble(float spread, int count) {
    return {
        [=](Shape& shape) {
            Random& random = shape.random();
            for (int i = 0; i < count; ++i) {
                const Shape piece =
                    shape.with(materials::crackedPlaster()).varied(0.4f).at(scattered(random, spread)).askew(180, 10);
                const float size = random.between(0.06f, 0.24f);
                // Every fourth piece is a lath with one end raised, the others are lumps with 4 or
                // 5 sides: 9 pieces give 2 laths and 7 lumps. The lumps start 0.02 below the
                // floor, so a tilted one shows little gap.
                if (i % 4 == 3) {
                    piece.tinted(rgb(0x806448)).bar({-size * 2, 0.03f, 0}, {size * 2, 0.08f, 0}, {0.07f, 0.02f});
                } else {
                    piece.scaled({1, 1, random.between(0.5f, 0.9f)})
                        .lathe({{size, -0.02f}, {size * 0.8f, size * 0.35f}, {0, size * 0.35f}}, 4 + i % 2);
                }
            }
        },
        {2 * spread, 0.15f, 2 * spread}};
}

Prop deadPlant() {
    return {[](Shape& shape) {
                const Shape clay = shape.with(materials::plain(), rgb(0x9a5a3c)),
                            stalks = clay.with(materials::plain(), rgb(0x5a4828)).varied(0.4f);
                clay.lathe({{0.13f, 0}, {0.19f, 0.27f}, {0.215f, 0.27f}, {0.215f, 0.34f}, {0.18f, 0.34f}}, 7);
                clay.tinted(0.25f).lathe({{0.18f, 0.34f}, {0, 0.28f}}, 7);
                for (int i = 0; i < 5; ++i) {
                    const float h = shape.random().between(0.6f, 1.1f), out = shape.random().between(0.2f, 0.4f);
                    const Shape stalk = stalks.turned({0, 72.0f * float(i), 0}).askew(25);
                    // A stalk rises to `h` and droops to 0.88 of it at its tip, where the dead
                    // leaf hangs 0.24 down. With h = 1 the tip is at 0.88 and the leaf ends at
                    // 0.64.
                    stalk.tube(
                        {{0.03f, 0.28f, 0}, {out * 0.3f, h * 0.8f, 0.03f}, {out * 0.7f, h, 0}, {out, h * 0.88f, 0}},
                        0.016f, 3, 0.006f);
                    stalk.at({out, h * 0.88f, 0}).scaled({0.4f, 1, 1}).lathe({{0, -0.24f}, {0.07f, -0.08f}, {0, 0}}, 3);
                }
            },
            {0.7f, 1.1f, 0.7f}};
}

Prop cobweb(float size) {
    return {[=](Shape& shape) {
                // `mirrored` flips x, so the centre given at -size / 2 lands at +size / 2, and the
                // web spreads along +x and down from the origin.
                shape.with(materials::cornerCobweb()).mirrored().picture({-size / 2, -size / 2, 0}, Vec2(size));
            },
            {size, size, 0}};
}

Prop hangingCobweb(Vec2 size) {
    return {[=](Shape& shape) {
                shape.with(materials::hangingCobweb()).picture({0, -size.y / 2, 0}, size);
            },
            {size, 0}};
}

Prop wallStain(materials::Stain kind, Vec2 size) {
    return {[=](Shape& shape) { shape.with(materials::stain(kind)).picture({0, 0, decalGap}, size); }, {size, 0}};
}

Prop floorStain(materials::Stain kind, Vec2 size) {
    // The turn of -90 degrees carries +z to +y, so the gap from the wall becomes the height above
    // the floor.
    return wallStain(kind, size).moved(Vec3(0), {-90, 0, 0});
}

}  // namespace art

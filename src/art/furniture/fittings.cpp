/*
 * Draws the larger furnishings of a room, as closures paired with a size. Clock, stove and
 * radiator go through `solidProp`, while the rest return a plain Prop that names no solids. Wall
 * pieces take z = 0 as the wall and build toward +z in layers a few hundredths apart, so moving
 * one layer means checking those in front of and behind it. One moulding helper serves the clock,
 * the pictures and the mirror, and its inner edge sets the depth of what it surrounds.
 */
#include "art/furniture/fittings.h"

namespace art {

namespace {

void dial(const Shape& shape, float radius) {
    shape.with(materials::clockFace()).mapped().disc(radius, 12);
    // The turn points the lathe's axis along +z. The ring's inner edge is at radius - 0.015,
    // inside the disc, so it covers the rim of the face.
    shape.with(materials::brass())
        .turned({90, 0, 0})
        .lathe({{radius + 0.04f, -0.01f}, {radius + 0.01f, 0.035f}, {radius - 0.015f, 0}}, 12);
    // x is the roll in degrees, counter-clockwise from twelve, and y the length as a share of the
    // radius. So -118 points close to the fourth hour mark.
    for (const Vec2& hand : {Vec2(98, 0.55f), Vec2(-118, 0.8f)}) {
        shape.with(materials::brass(), rgb(0x181818))
            .at({0, 0, 0.012f}, {0, 0, hand.x})
            .polygon({{0, -0.05f, 0}, {0.018f, 0.04f, 0}, {0, radius * hand.y, 0}, {-0.018f, 0.04f, 0}});
    }
}

// `opening` is the clear space inside, and the moulding adds `width` on each side. The profile
// runs from the outer edge to the inner one, which stands 0.03 out; `framedPicture` and
// `wallMirror` set their pictures at that depth.
void frame(const Shape& shape, Vec2 opening, float width) {
    const float w = width;
    mitredFrame(shape, opening + 2 * w,
                {{0, 0}, {0, 0.07f}, {w * 0.25f, 0.1f}, {w * 0.65f, 0.05f}, {w * 0.85f, 0.065f}, {w, 0.03f}});
}

/// It hangs from the origin by its collar.
void coat(const Shape& shape) {
    platform::Random& random = shape.random();
    const Shape cloth = shape.with(materials::wool(), fadedCloth(random)).tinted(0.6f);
    const float length = random.between(1.5f, 2);
    std::vector<Path> rows;
    // Each level gives half width, height and depth, from the hem up to the collar. The hem hangs
    // at least 1.5 down, so even with the jitter it stays below the next level at -0.9.
    for (const Vec3& level : {Vec3(0.42f, -length, 0.26f), Vec3(0.33f, -0.9f, 0.26f), Vec3(0.31f, -0.3f, 0.24f),
                              Vec3(0.1f, -0.04f, 0.2f), Vec3(0, 0.05f, 0.12f)}) {
        Path& row = rows.emplace_back();
        for (int i = 0; i <= 8; ++i) {
            // Half an ellipse leaves the back open toward the wall. Every second point is drawn in
            // to 0.68 of the depth, which makes the folds, while the first and last points stay at
            // z = 0.
            const float angle = platform::pi * float(i) / 8, fold = i % 2 ? 1 : 0.68f;
            row.emplace_back(-level.x * std::cos(angle), level.y + random.spread(0.03f),
                             level.z * std::sin(angle) * fold);
        }
    }
    cloth.loft(rows, 120);
    for (const Shape& side : cloth.sides()) {
        side.tube({{0.14f, -0.16f, 0.1f}, {0.29f, -0.38f, 0.12f}, {0.33f, -0.85f, 0.16f}, {0.27f, -1.25f, 0.22f}}, 0.1f,
                  5, 0.075f);
        side.tinted(0.7f).polygon({{0, -0.55f, 0.26f}, {0.19f, -0.2f, 0.25f}, {0.06f, 0, 0.22f}});
    }
}

}  // namespace

// A lathe of 4 sides is a square column, and the scale of 0.6 in z makes it shallower than it is
// wide. The fronts are therefore at 0.6 times the radius: 0.276 for the base, 0.198 for the trunk
// and 0.264 for the hood. The z of each frame, the door and the dial is chosen from these, so a
// change to the profile has to move them too.
Prop longCaseClock(Finish finish) {
    return solidProp({0.96f, 3.6f, 0.56f}, [=](Shape& shape) {
        const Shape wood = finished(shape, finish), brass = shape.with(materials::brass());
        wood.scaled({1, 1, 0.6f})
            .lathe({{0.52f, 0},
                    {0.52f, 0.14f},
                    {0.46f, 0.2f},
                    {0.46f, 0.85f},
                    {0.5f, 0.88f},
                    {0.5f, 0.93f},
                    {0.36f, 1.02f},
                    {0.33f, 1.08f},
                    {0.33f, 2.5f},
                    {0.38f, 2.6f},
                    {0.5f, 2.66f},
                    {0.5f, 2.71f},
                    {0.44f, 2.72f},
                    {0.44f, 3.48f},
                    {0.54f, 3.56f},
                    {0.54f, 3.6f},
                    {0, 3.6f}},
                   4);
        crest(wood.at({0, 3.6f, 0.28f}), 1.04f, 0.24f);
        frame(wood.at({0, 0.53f, 0.27f}).scaled({1, 1, 0.5f}), {0.56f, 0.36f}, 0.07f);
        frame(wood.at({0, 1.8f, 0.19f}).scaled({1, 1, 0.7f}), {0.38f, 1.14f}, 0.08f);
        // The trunk is not hollow. A dark face just in front of it stands for the inside, and the
        // pendulum hangs before that at 0.21 to 0.22.
        wood.tinted(0.15f).slab({0, 1.8f, 0.205f}, {0.38f, 1.14f, 0}, face::all & ~face::front);
        // The rod starts at the top of the door's opening, 1.8 + 1.14 / 2, and ends 0.03 off
        // centre, so the pendulum has stopped to one side.
        brass.rod({0, 2.37f, 0.22f}, {0.03f, 1.5f, 0.22f}, 0.012f, 3);
        brass.at({0.03f, 1.45f, 0.21f}, {90, 0, 0}).lathe({{0.13f, 0}, {0, 0.04f}}, 10);
        for (const Shape& side : wood.sides(0.42f)) {
            side.at({0, 2.71f, 0.28f})
                .lathe({{0.045f, 0}, {0.025f, 0.08f}, {0.035f, 0.3f}, {0.022f, 0.7f}, {0.045f, 0.8f}}, 5);
        }
        for (const Shape& side : brass.sides(0.47f))
            side.at({0, 3.66f, 0.28f}).lathe({{0.015f, 0}, {0.05f, 0.07f}, {0, 0.2f}}, 5);
        dial(shape.at({0, 3.1f, 0.275f}), 0.31f);
    });
}

// The body is a pile of lathes, split where the material changes. Each begins at the radius and
// height where the one below ended, so no gap opens; a change to one end has to be made to its
// neighbour as well.
Prop tiledStove(Color tiles) {
    return solidProp({1.6f, 4.6f, 1.6f}, [=](Shape& shape) {
        constexpr int sides = 14;
        const Shape china = shape.with(materials::porcelain(), tiles), band = china.tinted(rgb(0x7890b0));
        const Shape brass = shape.with(materials::brass());
        china.tinted(0.5f).lathe({{0.92f, 0}, {0.92f, 0.2f}, {0.84f, 0.28f}}, sides);
        const Shape tiled = shape.with(materials::wallTile(), tiles);
        // The lower body is 1.22 high and takes half the texture's height, the upper is 2.28 and
        // takes all of it, so the tiles come out about the same height on both.
        tiled.mapped({0, 0}, {2, 0.5f}).lathe({{0.84f, 0.28f}, {0.84f, 1.5f}}, sides);
        band.lathe({{0.84f, 1.5f}, {0.93f, 1.6f}, {0.93f, 1.66f}, {0.75f, 1.72f}}, sides);
        tiled.mapped({0, 0}, {2, 1}).lathe({{0.75f, 1.72f}, {0.75f, 4}}, sides);
        band.lathe({{0.75f, 4}, {0.79f, 4.04f}, {0.77f, 4.2f}}, sides);
        china.lathe({{0.77f, 4.2f}, {0.93f, 4.36f}, {0.93f, 4.42f}, {0, 4.42f}}, sides);
        for (int i = 0; i < sides; ++i) {
            // One point of the crown stands on each side. A side is about 0.39 wide at this
            // distance, so bases of 0.38 nearly close the ring.
            china.turned({0, 360.0f / sides * float(i), 0})
                .at({0, 4.42f, 0.86f})
                .extrude({{-0.19f, 0}, {0.19f, 0}, {0, 0.22f}}, 0.05f);
        }
        // The dark box shows as a frame round the doors and as the gap of 0.02 between them, since
        // each door reaches from 0.01 to 0.33 off the middle.
        brass.tinted(0.45f).box({0, 0.85f, 0.76f}, {0.78f, 0.8f, 0.2f}, 0.02f, face::back);
        for (const Shape& side : brass.sides(0.17f)) {
            side.box({0, 0.85f, 0.87f}, {0.32f, 0.66f, 0.04f}, 0.015f, face::back);
            // A negative x points toward the middle on both sides because `sides` mirrors, so the
            // two knobs sit next to each other.
            knob(side.at({-0.1f, 0.85f, 0.89f}), 0.035f);
        }
        brass.at({0, 3.4f, 0.72f}, {90, 0, 0}).lathe({{0.15f, 0}, {0.13f, 0.05f}, {0, 0.08f}}, 8);
    });
}

Prop radiator(float width) {
    return solidProp({width, 1.4f, 0.34f}, [=](Shape& shape) {
        const Shape iron = shape.with(materials::chippedPaint(), rgb(0xc0b8a0)).varied(0.15f);
        // The number is rounded down and the ribs are then spread evenly between the ends: a width
        // of 1.8 gives 10 ribs about 0.18 apart. The spacing and the test for feet both divide by
        // ribs - 1, so the width must have room for at least two ribs.
        const int ribs = int(width / 0.17f);
        const float x = width / 2 - 0.08f;
        for (int i = 0; i < ribs; ++i) {
            iron.at({glm::mix(-x, x, float(i) / float(ribs - 1)), 0, 0})
                .scaled({0.36f, 1, 1})
                .lathe({{0.08f, i % (ribs - 1) ? 0.18f : 0}, {0.18f, 0.3f}, {0.18f, 1.28f}, {0, 1.42f}}, 6);
        }
        for (const float y : {0.34f, 1.22f}) iron.rod({-x, y, 0}, {x + 0.2f, y, 0}, 0.05f, 5, true);
        iron.tinted(0.6f).rod({x + 0.16f, 0, 0}, {x + 0.16f, 1.36f, 0}, 0.035f, 5, true);
    });
}

Prop rug(int number, Vec2 size) {
    return {[=](Shape& shape) {
                const bool ragRug = number % materials::rugCount < 3;
                // A rag rug repeats its pattern along x, once for each 3:2 stretch: 4.5 by 3 gives
                // 1, and 9 by 3 gives 2. The lower limit keeps a short rug from rounding to 0. The
                // other rugs stretch one pattern over the whole size.
                const float repeats = ragRug ? std::max(1.0f, std::round(size.x / size.y / 1.5f)) : 1;
                platform::Random& random = shape.random();
                shape.with(materials::rug(number)).mapped({0, 0}, {repeats, 1}).sheet(4, 2, [&](float u, float v) {
                    // z runs against v so that u crossed with v points up and the rug faces the
                    // room.
                    return Vec3((u - 0.5f) * size.x + random.spread(0.035f), 0.03f,
                                (0.5f - v) * size.y + random.spread(0.035f));
                });
            },
            {size.x, 0.03f, size.y}};
}

Prop framedPicture(int painting, float size, bool gilt) {
    // This relies on the order of the paintings: those numbered before `lake` are upright, the
    // rest lie on their long side.
    const bool upright = painting % materials::paintingCount < materials::lake;
    const float border = 0.05f + size * (gilt ? 0.07f : 0.035f);
    // The border comes off `size` first, so the longer side is measured over the frame. With 1.3
    // and gilt the border is 0.141 and the opening 1.018 by about 0.76.
    const Vec2 opening = (upright ? Vec2(0.75f, 1) : Vec2(1, 0.75f)) * (size - 2 * border);
    return {[=](Shape& shape) {
                const Shape hung = shape.at({0, 0, 0.005f}, {0, 0, shape.random().spread(3)});
                const Shape moulded =
                    gilt ? hung.with(materials::brass(), rgb(0xb8a488)) : finished(hung, Finish::walnut);
                frame(moulded, opening, border);
                moulded.tinted(0.3f).slab(Vec3(0), {opening + 2 * border, 0}, face::all & ~face::back);
                hung.with(materials::painting(painting)).picture({0, 0, 0.03f}, opening);
            },
            {opening + 2 * border, 0.1f}};
}

Prop emptyPictureFrame(Vec2 opening) {
    const float border = 0.05f + opening.y * 0.06f;
    return {[=](Shape& shape) {
                const Shape moulded = shape.at({0, 0, 0.005f}).with(materials::brass(), rgb(0xb8a488));
                frame(moulded, opening, border);
                // The bare board that the picture was cut from, clear of the wall behind.
                finished(shape, Finish::walnut).tinted(0.25f).slab({0, 0, 0.015f}, {opening + 2 * border, 0.02f});
            },
            {opening + 2 * border, 0.1f}};
}

// `size` is measured over the moulding, which takes 0.12 on each side, so both measures must
// exceed 0.24. The crests stand beyond `size`, above and below.
Prop wallMirror(Vec2 size, Finish finish) {
    return {[=](Shape& shape) {
                const Shape wood = finished(shape, finish);
                frame(wood, size - 0.24f, 0.12f);
                crest(wood.at({0, size.y / 2, 0.035f}), size.x, 0.26f);
                crest(wood.at({0, -size.y / 2, 0.035f}, {0, 0, 180}), size.x, 0.12f);
                shape.with(materials::mirror()).picture({0, 0, 0.03f}, size - 0.24f);
            },
            {size, 0.1f}};
}

Prop coatHooks(int pegs, int coats) {
    constexpr float pitch = 0.5f;
    const float width = pitch * float(pegs);
    return {[=](Shape& shape) {
                const Shape wood = finished(shape, Finish::walnut);
                wood.box({0, 0, 0.025f}, {width, 0.22f, 0.05f}, 0.02f, face::back);
                for (int i = 0; i < pegs; ++i) {
                    const Shape peg = wood.at({pitch * (float(i) + 0.5f) - width / 2, 0, 0});
                    peg.turned({65, 0, 0}).lathe({{0.025f, 0}, {0.02f, 0.2f}, {0.045f, 0.25f}, {0, 0.29f}}, 5);
                    // Spreads the coats evenly over the pegs. With 4 pegs and 2 coats the
                    // remainders are 0, 2, 0 and 2, so pegs 0 and 2 are used. No coats leaves them
                    // all bare, and as many coats as pegs or more fills each one.
                    if (i * coats % pegs < coats) coat(peg.at({0, 0, 0.02f}));
                }
            },
            {width, 2, 0.3f}};
}

Prop curtains(const Curtains& curtains) {
    return {[=](Shape& shape) {
                constexpr float out = 0.26f;
                // `panel` is the width of one curtain at the top, and at `drawn` = 1 the two meet
                // in the middle. A pole of 3 with 0.55 drawn gives 1.42 * 0.55, about 0.78.
                const float x = curtains.width / 2, panel = (x - 0.08f) * curtains.drawn;
                Material material = curtains.lace ? materials::lace() : materials::velvet();
                // Set on a local copy, because the folds show the back of the cloth as well.
                material.twoSided = true;
                const Shape wood = finished(shape, Finish::walnut);
                wood.rod({-x, 0, out}, {x, 0, out}, 0.04f);
                for (const Shape& side : wood.sides(x)) {
                    side.at({0, 0, out}, {0, 0, -90}).lathe({{0.03f, 0}, {0.08f, 0.08f}, {0, 0.2f}}, 5);
                    // The bracket spans the whole way from the wall to the pole, and its back is
                    // left out because it lies against the wall.
                    side.slab({-0.05f, -0.03f, out / 2}, {0.05f, 0.08f, out}, face::back);
                    side.with(material, curtains.lace ? Color(1) : curtains.cloth)
                        .at({-0.08f - panel / 2, -0.02f, out})
                        .hang({.width = panel,
                               .drop = curtains.drop,
                               .folds = std::clamp(int(panel * 4), 3, 6),
                               .depth = 0.1f,
                               .gather = curtains.tied ? 0.55f : 0.05f,
                               .ragged = 0.14f});
                }
            },
            {curtains.width, curtains.drop, 0.4f}};
}

// Needs at least the two end points, and with just those the pipe is straight. An arm of two radii
// is cut off on either side of each bend and the collars reach to three, so points should be
// further apart than the arms and collars between them: 6 radii between two bends, or 0.48 at the
// default radius.
Prop pipe(const Path& through, float radius, bool rusty) {
    Bounds bounds;
    for (const Vec3& point : through) bounds.add(point);
    return {[=](Shape& shape) {
                const Shape metal = shape.with(rusty ? materials::rust() : materials::iron());
                Path path{through.front()};
                for (std::size_t i = 1; i + 1 < through.size(); ++i) {
                    const Vec3 in = platform::unitOrZero(through[i - 1] - through[i]) * radius * 2.0f;
                    const Vec3 out = platform::unitOrZero(through[i + 1] - through[i]) * radius * 2.0f;
                    // Rounds the corner with three points. For a right angle the middle of an arc
                    // between the arms' ends lies at 1 - 1 / sqrt(2), about 0.29, of in + out.
                    // Where the pipe runs straight on, the arms cancel and the middle point is the
                    // given one.
                    path.insert(path.end(), {through[i] + in, through[i] + (in + out) * 0.29f, through[i] + out});
                    for (const Vec3& arm : {in, out})
                        metal.tinted(0.7f).rod(through[i] + arm, through[i] + arm * 1.5f, radius * 1.35f, 6, true);
                }
                path.push_back(through.back());
                metal.tube(path, radius, 6);
            },
            bounds.grown(radius).size()};
}

Prop valve() {
    return {[](Shape& shape) {
                const Shape iron = shape.with(materials::rust()), wheel = iron.tinted(rgb(0xe07060)).at({0, 0, 0.3f});
                // The turn points the stem along +z. It ends at 0.32, just through the wheel at
                // 0.3.
                iron.turned({90, 0, 0}).lathe({{0.12f, -0.05f}, {0.1f, 0.14f}, {0.025f, 0.18f}, {0.025f, 0.32f}}, 6);
                wheel.tube(arc(Vec3(0), {0.19f, 0.19f}, 0, 360, 9), 0.025f, 4);
                // Two bars at right angles make four spokes, and they end at 0.18, inside the
                // thickness of the rim.
                for (const float roll : {20.0f, 110.0f})
                    wheel.turned({0, 0, roll}).rod({-0.18f, 0, 0}, {0.18f, 0, 0}, 0.016f, 3);
            },
            {0.42f, 0.42f, 0.34f}};
}

}  // namespace art

/*
 * Builds the things that lie about in bedrooms, each as a prop whose function draws on the shape
 * it is given. Sizes and offsets are written out in place, so parts meet because their numbers
 * agree: moving one usually means moving its neighbours. Flat layers are set a few thousandths
 * apart to keep them from flickering. Where a prop varies, it draws on the shape's own random
 * source.
 */
#include "art/furnishings/belongings.h"

namespace art {

namespace {

// The arc stops one spoke short of the full circle, because a point at 360 degrees would double
// the one at 0. Twelve spokes give 0 to 330 in eleven steps of 30.
void spokedWheel(const Shape& iron, float radius, int spokes) {
    iron.tube(arc(Vec3(0), Vec2(radius), 0, 360, 14), 0.035f, 4);
    for (const Vec3& end : arc(Vec3(0), Vec2(radius), 0, 360 - 360 / float(spokes), spokes - 1)) {
        iron.rod(Vec3(0), end, 0.011f, 3);
    }
}

// Discs face +z, so the turn of -90 lays them face up, and the label's z then becomes height above
// the record.
void record(const Shape& shape) {
    const Shape flat = shape.with(materials::plain()).turned({-90, 0, 0});
    flat.tinted(0.1f).disc(0.27f, 14);
    flat.tinted(rgb(0xc05030)).at({0, 0, 0.006f}).disc(0.09f, 8);
}

}  // namespace

Prop shroudedShape() {
    return {[](Shape& shape) {
        struct Swell {
            Vec2 centre, radii;
            float height;
        };
        // Head, chest, hips, legs and two feet, from -z to +z. Centres and radii are x and z on
        // the bed.
        static constexpr Swell body[] = {
            {{0, -1.2f}, {0.22f, 0.26f}, 0.62f},     {{0, -0.55f}, {0.42f, 0.45f}, 0.5f},
            {{0, 0.1f}, {0.38f, 0.5f}, 0.42f},       {{0, 0.75f}, {0.3f, 0.6f}, 0.33f},
            {{-0.14f, 1.3f}, {0.13f, 0.15f}, 0.52f}, {{0.14f, 1.3f}, {0.13f, 0.15f}, 0.52f}};
        shape.with(materials::linen()).sheet(28, 14, [](float u, float v) {
            const Vec2 point{1.5f * v - 0.75f, 3.25f * u - 1.65f};
            float height = 0;
            // The highest swell wins and they are not added, so overlaps don't heap up. Between
            // the feet, at x = 0, each gives 0.52 * 0.53 = 0.27, and the sheet dips there. The
            // square of x then pulls the long edges about 0.1 lower, below the top of the bed.
            for (const Swell& swell : body) {
                const Vec2 off = (point - swell.centre) / swell.radii;
                height = std::max(height, swell.height * std::exp(-0.55f * glm::dot(off, off)));
            }
            return Vec3(point.x,
                        height + 0.05f - 0.17f * point.x * point.x + 0.015f * std::sin(point.y * 11 + point.x * 7),
                        point.y);
        });
    }};
}

Prop mourningWreath() {
    return {[](Shape& shape) {
        const Shape leaves = shape.with(materials::linen(), rgb(0x6a6238)).varied(0.5f);
        leaves.tube(arc({0, 0, 0.08f}, Vec2(0.45f), 0, 360, 10), 0.07f, 4);
        // 44 leaves at 8.2 degrees come to 360.8, so they close the ring once with no visible gap.
        for (int i = 0; i < 44; ++i) {
            leaves.turned({0, 0, 8.2f * float(i)})
                .at({0.45f, 0, 0.15f}, {15, 0, shape.random().spread(60)})
                .polygon({{0, -0.05f, 0}, {0.06f, 0.08f, 0}, {0, 0.26f, 0}, {-0.06f, 0.08f, 0}});
        }
        // The pair starts from one point at the foot of the ring and parts into an upside-down V.
        for (const Shape& ribbon : leaves.tinted(0.15f).sides()) {
            ribbon.bar({0, -0.4f, 0.22f}, {0.2f, -1.15f, 0.05f}, {0.02f, 0.13f});
        }
    }};
}

Prop veiledMirror() {
    return {[](Shape& shape) {
        const Shape wood = finished(shape, Finish::walnut), glass = shape.at({0, 1, 0});
        for (const Shape& post : wood.sides(0.68f)) turnedLeg(post, 1.15f, 0.06f, 0.15f);
        mitredFrame(wood.at({0, 1, 0}), {1.25f, 1.6f}, {{0, -0.04f}, {0, 0.05f}, {0.1f, 0.02f}});
        glass.with(materials::mirror()).picture({0, 0, 0.02f}, {1.08f, 1.42f});
        // The cloth starts at 1.83, just over the frame's top edge at 1.8, and far enough forward
        // to clear the moulding.
        glass.with(materials::wool(), rgb(0x2c282c))
            .at({0, 0.83f, 0.12f})
            .hang({.width = 1.35f, .drop = 1.65f, .depth = 0.05f, .gather = 0.55f, .ragged = 0.15f});
    }};
}

// The back posts go 0.23 back over a rise of 1.3, which is the 10 degrees that the cane panel is
// tilted by. Change them together.
Prop invalidChair() {
    return solidProp({1.4f, 2.1f, 1.6f}, [](Shape& shape) {
        const Shape wood = finished(shape, Finish::oak), cane = shape.with(materials::wicker());
        wood.box({0, 0.85f, 0.1f}, {1, 0.08f, 0.95f});
        cane.at({0, 0.9f, -0.38f}, {-10, 0, 0}).slab({0, 0.7f, 0}, {0.9f, 1.1f, 0.03f});
        crest(wood.at({0, 2.1f, -0.6f}), 1, 0.18f);
        wood.box({0, 0.2f, 0.85f}, {0.9f, 0.05f, 0.4f});
        for (const Shape& side : wood.sides(0.48f)) {
            side.bar({0, 0.85f, -0.37f}, {0, 2.15f, -0.6f}, {0.08f, 0.08f});
            side.tube({{0, 1.35f, -0.45f}, {0, 1.35f, 0.4f}, {0, 1.2f, 0.52f}, {0, 0.85f, 0.5f}, {0, 0.2f, 0.7f}},
                      0.04f, 4);
            const Shape iron = side.with(materials::iron());
            // Wheels are drawn facing +z, and the turn of 90 puts their axle along x. Centre
            // heights of 0.65 and 0.17 are each the radius plus about the rim's thickness, so
            // large and small wheels both touch the floor.
            spokedWheel(iron.at({0.17f, 0.65f, -0.15f}, {0, 90, 0}), 0.62f, 12);
            spokedWheel(iron.at({0, 0.17f, 0.62f}, {0, 90, 0}), 0.14f, 4);
        }
        // The wheels stand at 0.48 + 0.17 = 0.65 from the middle, so this axle just passes through
        // both hubs.
        shape.with(materials::iron()).rod({-0.66f, 0.65f, -0.15f}, {0.66f, 0.65f, -0.15f}, 0.03f, 4);
        shape.with(materials::wool(), rgb(0x7a4038))
            .at({0, 0.91f, 0.18f})
            .drape({.top = {0.8f, 0.85f}, .drop = 0.45f, .rumple = 0.08f, .around = 20});
    });
}

Prop crutches() {
    return {[](Shape& shape) {
        for (const float x : {-0.2f, 0.22f}) {
            // The last angle has the sign of x, which tips the two heads toward each other until
            // they nearly meet. The -11 takes them back to the wall.
            const Shape wood = finished(shape, Finish::pine).at({x, 0, 0}, {-11, 0, x * 18});
            wood.rod(Vec3(0), {0, 0.75f, 0}, 0.03f, 5);
            for (const Shape& side : wood.sides())
                side.tube({{0.02f, 0.65f, 0}, {0.11f, 1.4f, 0}, {0.14f, 2.3f, 0}}, 0.022f, 4);
            wood.rod({-0.11f, 1.45f, 0}, {0.11f, 1.45f, 0}, 0.03f, 4);
            wood.tinted(0.4f).ellipsoid({0, 2.32f, 0}, {0.24f, 0.06f, 0.06f}, 6);
        }
    }};
}

Prop recordPlayer() {
    return {[](Shape& shape) {
        const Shape shell = finished(shape, Finish::red), cream = finished(shape, Finish::white);
        shell.box({0, 0.12f, 0}, {0.9f, 0.24f, 0.75f}, 0.04f);
        cream.slab({0, 0.24f, 0}, {0.8f, 0.02f, 0.66f});
        // The origin of the lid is its hinge at the back edge of the case, so its angle can change
        // without parting the two.
        const Shape lid = shell.at({0, 0.24f, -0.36f}, {-8, 0, 0});
        lid.box({0, 0.37f, 0}, {0.9f, 0.75f, 0.08f}, 0.03f);
        lid.with(materials::linen()).picture({0, 0.37f, 0.045f}, {0.76f, 0.6f});
        record(shape.at({0.08f, 0.27f, 0}));
        // The arm's front end comes down 0.26 from the record's centre, just inside its rim of
        // 0.27. Moving the record means moving this too.
        cream.bar({-0.32f, 0.3f, -0.24f}, {-0.12f, 0.29f, 0.16f}, {0.04f, 0.03f});
        for (const float x : {-0.3f, -0.15f}) knob(cream.at({x, 0.12f, 0.375f}), 0.04f);
    }};
}

Prop strewnRecords() {
    return {[](Shape& shape) {
        for (int i = 0; i < 5; ++i) {
            // Each piece lies 0.012 above the last, twice the height of a label, so that pieces
            // which overlap don't cut through one another.
            const Shape place = shape.turned({0, 75 * float(i), 0})
                                    .at({shape.random().between(0.4f, 0.8f), 0.02f + 0.012f * float(i), 0})
                                    .askew(90);
            // Odd numbers are bare records and even ones sleeves: two and three of the five.
            if (i % 2) {
                record(place);
                continue;
            }
            const Shape sleeve = place.with(materials::plain(), fadedCloth(shape.random())).turned({-90, 0, 0});
            sleeve.picture(Vec3(0), Vec2(0.56f));
            sleeve.with(materials::plain(), rgb(0xd8b060)).at({0.06f, 0.05f, 0.006f}).disc(0.16f);
        }
    }};
}

Prop leaningGuitar() {
    return {[](Shape& shape) {
        const Shape wood = finished(shape, Finish::pine).turned({-12, 0, 3}), dark = wood.tinted(0.2f);
        Outline body{{0.16f, 0},     {0.32f, 0.1f},  {0.37f, 0.27f}, {0.32f, 0.44f},
                     {0.22f, 0.56f}, {0.28f, 0.72f}, {0.23f, 0.86f}, {0.08f, 0.92f}};
        // Adds the left half by mirroring the right from the top down, so the outline runs round
        // once without crossing itself. The index is signed because the loop ends below 0, and the
        // size is read before the first point is added.
        for (int i = int(body.size()) - 1; i >= 0; --i) body.push_back(body[i] * Vec2(-1, 1));
        wood.extrude(body, 0.17f);
        dark.at({0, 0.6f, 0.09f}).disc(0.095f);
        dark.slab({0, 1.16f, 0.08f}, {0.09f, 0.9f, 0.05f});
        dark.slab({0, 0.27f, 0.09f}, {0.26f, 0.05f, 0.03f});
        wood.box({0, 1.72f, 0.06f}, {0.14f, 0.26f, 0.04f});
        for (const float x : {-0.03f, 0.0f, 0.03f})
            wood.with(materials::plain()).rod({x, 0.27f, 0.11f}, {x, 1.65f, 0.11f}, 0.004f, 3);
    }};
}

Prop sunsetPoster(Color sky, Color sun) {
    return {[=](Shape& shape) {
        const Shape print = shape.with(materials::paper()).at({0, 0, 0.01f}, {0, 0, shape.random().spread(5)});
        print.picture(Vec3(0), {1.3f, 1.8f});
        print.tinted(sky).picture({0, 0.3f, 0.008f}, {1.16f, 1.06f});
        print.tinted(sun).at({0, 0.15f, 0.016f}).disc(0.38f, 16);
        // The bands fade from the sun's colour to the sky's and lie in front of both. They are
        // 0.125 high and 0.155 apart, so the first cuts across the lower part of the sun.
        for (int i = 0; i < 5; ++i) {
            print.tinted(glm::mix(sun, sky, float(i + 1) / 5))
                .tinted(0.7f)
                .picture({0, -0.12f - 0.155f * float(i), 0.024f}, {1.16f, 0.125f});
        }
    }};
}

Prop waxLamp() {
    Prop prop{[](Shape& shape) {
        const Shape metal = shape.with(materials::brass());
        metal.lathe({{0.15f, 0}, {0.06f, 0.16f}, {0.14f, 0.3f}});
        metal.lathe({{0.07f, 0.7f}, {0.045f, 0.82f}, {0, 0.82f}});
        Material wax = materials::glowing(materials::wax(), Vec3(2));
        // The light of this lamp sits at 0.55, inside the wax, which would otherwise shut it in.
        wax.blending = platform::Blending::cutout;  // casts no shadow
        shape.with(wax, rgb(0xff5838)).lathe({{0.14f, 0.3f}, {0.07f, 0.7f}});
        // The blobs reach 0.01 to 0.02 beyond the wax around them. Any deeper and they would be
        // hidden inside it.
        for (const Vec3& blob : {Vec3(0.02f, 0.4f, 0.07f), Vec3(-0.02f, 0.57f, 0.05f)}) {
            shape.with(wax, rgb(0xffc060)).ellipsoid(blob, {0.06f, 0.07f, 0.06f}, 6);
        }
    }};
    prop.lights = {{{0, 0.55f, 0}, {1.7f, 0.4f, 0.3f}, 0.18f}};
    return prop;
}

// The path is copied into the function, so the caller's own may go. Each point gets a knot turned
// at random.
Prop knottedSheets(const Path& through) {
    return {[=](Shape& shape) {
        const Shape cloth = shape.with(materials::linen());
        cloth.tube(curve(through), 0.06f, 5);
        for (const Vec3& knot : through) cloth.at(knot).askew(180, 30).ellipsoid(Vec3(0), {0.16f, 0.1f, 0.11f}, 6);
    }};
}

}  // namespace art

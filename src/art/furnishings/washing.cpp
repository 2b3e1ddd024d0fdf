/*
 * Draws things for a bathroom and a laundry. The bath and the basin are lofts between rings from
 * roundedRing, and the order of the rings decides which side shows: going up a loft faces outward,
 * going down it faces inward, which gives them their insides. Where two stretches of such a wall
 * meet, both use the same ring, so the surface has no gap. The taps helper serves bath and basin,
 * drawn about the shape it is given.
 */
#include "art/furnishings/washing.h"

namespace art {

namespace {

/// A level ring between an ellipse and a rectangle, in the order that makes a loft going up face outward.
Path roundedRing(Vec2 radii, float y) {
    Path ring;
    for (const Vec3& point : arc(Vec3(0), Vec2(1), 0, 360, 20)) {
        // A power of 1 would leave an ellipse, and smaller ones push it toward a rectangle: at 45
        // degrees 0.707 becomes 0.80 of the radius. The sign is taken off and put back because a
        // fractional power of a negative number is undefined.
        const Vec2 squared = glm::sign(Vec2(point)) * glm::pow(glm::abs(Vec2(point)), Vec2(0.65f)) * radii;
        // The two axes change places, so radii.x is the half length along z and radii.y the half
        // width along x: {1.72, 0.78} is 3.44 long and 1.56 wide.
        ring.emplace_back(squared.y, y, squared.x);
    }
    return ring;
}

void taps(const Shape& shape) {
    for (const Shape& tap : shape.with(materials::brass()).sides(0.2f)) {
        tap.tube({{0, 0, 0}, {0, 0.2f, 0}, {0, 0.22f, 0.16f}, {0, 0.12f, 0.24f}}, 0.035f, 5);
        tap.rod({0, 0.2f, 0}, {0, 0.32f, 0}, 0.02f, 4);
        for (const float yaw : {20.0f, 110.0f}) tap.at({0, 0.32f, 0}, {0, yaw, 0}).slab(Vec3(0), {0.18f, 0.03f, 0.03f});
    }
}

}  // namespace

Prop clawFootBath() {
    constexpr float rim = 1.25f;
    // The height stops at bathFloor. The walls up to the rim are added as solids afterwards, so
    // the bath stays hollow.
    Prop prop = solidProp({1.7f, bathFloor, 3.6f}, [](Shape& shape) {
        const Shape enamel = shape.with(materials::enamel());
        enamel.tinted(rgb(0x90a098))
            .loft({roundedRing({1.1f, 0.35f}, 0.26f), roundedRing({1.52f, 0.68f}, 0.45f),
                   roundedRing({1.72f, 0.78f}, rim - 0.1f)});
        // Climbs over the rim to 1.25 and turns down inside to 0.95, where the darker band takes
        // over as far as 0.88.
        enamel.loft({roundedRing({1.72f, 0.78f}, rim - 0.1f), roundedRing({1.81f, 0.86f}, rim - 0.06f),
                     roundedRing({1.76f, 0.81f}, rim), roundedRing({1.66f, 0.72f}, rim - 0.04f),
                     roundedRing({1.6f, 0.69f}, 0.95f)});
        enamel.tinted(rgb(0x603020)).loft({roundedRing({1.6f, 0.69f}, 0.95f), roundedRing({1.585f, 0.68f}, 0.88f)});
        // The last ring is almost a point at the height of the one before it, which closes the
        // bottom flat.
        enamel.tinted(rgb(0xc8a888))
            .loft({roundedRing({1.585f, 0.68f}, 0.88f), roundedRing({1.42f, 0.6f}, 0.52f),
                   roundedRing({1.2f, 0.45f}, bathFloor), roundedRing(Vec2(0.01f), bathFloor)});
        for (const Shape& foot : shape.with(materials::iron()).corners(0.52f, 1.1f)) {
            foot.tube({{0, 0.48f, 0}, {0.13f, 0.32f, 0.08f}, {0.1f, 0.1f, 0.06f}}, 0.14f, 5, 0.05f);
            foot.ellipsoid({0.13f, 0.08f, 0.08f}, {0.11f, 0.08f, 0.11f}, 6);
        }
        taps(shape.at({0, rim - 0.02f, -1.7f}));
    });
    for (const float side : {-1.0f, 1.0f}) {
        prop.solids.push_back(standing({0.14f, rim, 3.6f}, {0.78f * side, 0, 0}));
        prop.solids.push_back(standing({1.7f, rim, 0.2f}, {0, 0, 1.7f * side}));
    }
    return prop;
}

Prop bathCurtain() {
    return {[](Shape& shape) {
        // Measured down from the origin, where the two hanging rods start. With a drop of 2.85 the
        // curtain ends about 3.95 below it.
        constexpr float rail = -1.1f;
        const Shape brass = shape.with(materials::brass());
        brass.tube(roundedRing({1.7f, 0.8f}, rail), 0.025f, 4);
        for (const float z : {-1.7f, 1.7f}) brass.rod({0, 0, z}, {0, rail, z}, 0.02f, 4);
        Material oilcloth = materials::linen();
        oilcloth.twoSided = true;
        const Shape cloth = shape.with(oilcloth, rgb(0xc4d0b8));
        cloth.at({0.78f, rail, -0.55f}, {0, 90, 0})
            .hang({.width = 1.5f, .drop = 2.85f, .folds = 6, .depth = 0.1f, .ragged = 0.2f});
        // A yaw of 90 turns the cloth's z to +x, away from the middle of the ring. At 0.12 out,
        // the prints clear folds that are 0.1 deep.
        cloth.at({0.78f, rail, -0.55f}, {0, 90, 0})
            .with(materials::stain(materials::Stain::handprints))
            .picture({0, -1.7f, 0.12f}, Vec2(1.2f));
    }};
}

Prop pedestalBasin() {
    return solidProp({1.3f, 1.45f, 1}, [](Shape& shape) {
        const Shape china = shape.with(materials::porcelain());
        china.lathe({{0.3f, 0}, {0.17f, 0.2f}, {0.15f, 0.8f}, {0.22f, 1.05f}}, 8);
        // The first radius runs along z, so {0.5, 0.65} is 1 deep and 1.3 wide, as in the size
        // above.
        china.loft({roundedRing({0.2f, 0.2f}, 1.02f), roundedRing({0.44f, 0.58f}, 1.22f),
                    roundedRing({0.5f, 0.65f}, 1.44f), roundedRing({0.4f, 0.55f}, 1.45f)},
                   50);
        china.tinted(rgb(0xc0a488))
            .loft({roundedRing({0.4f, 0.55f}, 1.45f), roundedRing({0.3f, 0.42f}, 1.24f),
                   roundedRing(Vec2(0.01f), 1.18f)});
        taps(shape.at({0, 1.44f, -0.43f}).scaled(0.8f));
    });
}

Prop waterCloset() {
    return solidProp({0.9f, 0.85f, 1.4f}, [](Shape& shape) {
        const Shape bowl = shape.with(materials::porcelain()).at({0, 0, 0.1f}).scaled({1, 1, 1.3f});
        const Shape iron = shape.with(materials::rust()), wood = finished(shape, Finish::walnut);
        bowl.lathe({{0.28f, 0}, {0.2f, 0.25f}, {0.36f, 0.55f}, {0.38f, 0.75f}, {0.28f, 0.75f}}, 10);
        bowl.tinted(rgb(0x584028)).lathe({{0.28f, 0.75f}, {0.18f, 0.48f}, {0, 0.46f}}, 10);
        bowl.with(materials::darkWood()).lathe({{0.41f, 0.75f}, {0.4f, 0.82f}, {0.27f, 0.82f}, {0.26f, 0.75f}}, 10);
        // Pitched by 82 the lid stands nearly upright, and the scale along its own z becomes
        // height: 0.39 * 1.25 = 0.49 either way from 1.28, which brings the lower edge down to the
        // seat.
        wood.at({0, 1.28f, -0.5f}, {82, 0, 0}).scaled({1, 1, 1.25f}).cylinder(Vec3(0), 0.39f, 0.05f, 10);
        iron.tube({{0, 0.55f, -0.3f}, {0, 0.6f, -0.62f}, {0, 0.9f, -0.66f}, {0, 3.7f, -0.66f}}, 0.05f, 5);
        shape.with(materials::enamel()).box({0, 4, -0.5f}, {1.1f, 0.6f, 0.5f}, 0.06f);
        iron.box({0, 4.32f, -0.5f}, {1.18f, 0.06f, 0.56f});
        iron.tube({{0.4f, 4.2f, -0.3f}, {0.7f, 4.15f, -0.25f}, {0.7f, 4.05f, -0.25f}, {0.7f, 2.5f, -0.25f}}, 0.013f, 3);
        wood.ellipsoid({0.7f, 2.4f, -0.25f}, {0.04f, 0.12f, 0.04f}, 5);
    });
}

Prop bathBoiler(float ceiling) {
    Prop prop = solidProp({1.1f, 3.6f, 1.1f}, [=](Shape& shape) {
        const Shape iron = shape.with(materials::iron()), copper = shape.with(materials::brass(), rgb(0xe09878));
        iron.lathe({{0.56f, 0}, {0.5f, 0.14f}, {0.5f, 0.95f}, {0.57f, 1.05f}, {0.4f, 1.07f}}, 12);
        copper.lathe({{0.48f, 1.05f}, {0.48f, 3.3f}, {0.36f, 3.52f}, {0.13f, 3.6f}}, 12);
        for (const float y : {1.7f, 2.7f}) iron.lathe({{0.495f, y}, {0.495f, y + 0.07f}}, 12);
        // The flue starts inside the copper's neck, so ceiling has to be more than 3.55.
        iron.rod({0, 3.55f, 0}, {0, ceiling, 0}, 0.14f, 8);
        iron.box({0, 0.55f, 0.5f}, {0.52f, 0.46f, 0.1f});
        const Shape embers = shape.with(materials::glowing(materials::plain(), {2, 0.5f, 0.1f}), rgb(0xff9050));
        // Just 0.005 in front of the fire door, whose face is at 0.55; any deeper and the iron
        // would hide them.
        for (int i = -2; i <= 2; ++i) embers.picture({0.085f * float(i), 0.52f, 0.555f}, {0.04f, 0.22f});
        shape.with(materials::porcelain()).at({0, 2.25f, 0.46f}, {90, 0, 0}).cylinder(Vec3(0), 0.13f, 0.08f);
    });
    prop.lights = {{{0, 0.5f, 0.8f}, {0.9f, 0.25f, 0.06f}, 0.15f}};
    return prop;
}

Prop ironMangle() {
    return solidProp({2.2f, 2.3f, 1.1f}, [](Shape& shape) {
        const Shape iron = finished(shape, Finish::green).tinted(0.5f), wood = finished(shape, Finish::pine);
        for (const Shape& side : iron.sides(0.85f)) {
            side.turned({0, 90, 0})
                .extrude({{-0.55f, 0},
                          {-0.4f, 0},
                          {-0.2f, 0.55f},
                          {0, 0.7f},
                          {0.2f, 0.55f},
                          {0.4f, 0},
                          {0.55f, 0},
                          {0.3f, 0.75f},
                          {0.14f, 1.05f},
                          {0.2f, 1.3f},
                          {0.14f, 2.05f},
                          {-0.14f, 2.05f},
                          {-0.2f, 1.3f},
                          {-0.14f, 1.05f},
                          {-0.3f, 0.75f}},
                         0.09f);
        }
        iron.tube(arc({0, 2, 0}, {0.85f, 0.25f}, 0, 180, 6), 0.05f, 4);
        iron.rod({0, 2.2f, 0}, {0, 2.5f, 0}, 0.03f);
        iron.rod({-0.2f, 2.5f, 0}, {0.2f, 2.5f, 0}, 0.03f, 4, true);
        iron.rod({-0.85f, 0.8f, 0}, {0.85f, 0.8f, 0}, 0.035f);
        // With a radius of 0.16 the rollers leave a gap from 1.61 to 1.62, and the cloth below
        // comes out at that height.
        for (const float y : {1.45f, 1.78f}) wood.rod({-0.8f, y, 0}, {0.8f, y, 0}, 0.16f, 10);
        wood.box({0, 1.3f, 0.3f}, {1.6f, 0.05f, 0.5f});
        iron.rod({0.85f, 1.5f, 0}, {1.05f, 1.5f, 0}, 0.05f);
        const Shape wheel = iron.at({1.05f, 1.5f, 0}, {0, 90, 0});
        wheel.tube(arc(Vec3(0), Vec2(0.55f), 0, 360, 14), 0.04f, 4);
        // Four steps of 72 degrees from 10 end at 298 and give five spokes; one more step would
        // repeat the first.
        for (const Vec3& spoke : arc(Vec3(0), Vec2(0.55f), 10, 298, 4)) wheel.rod(Vec3(0), spoke, 0.025f, 4);
        const Shape cloth = shape.with(materials::linen());
        cloth.bar({0, 1.62f, 0.08f}, {0, 1.34f, 0.6f}, {1.2f, 0.02f});
        // Takes over where the sloping cloth ends, just past the board's edge at z = 0.55, and
        // hangs to about 0.15 above the floor.
        cloth.at({0, 1.35f, 0.6f}).hang({.width = 1.2f, .drop = 1.2f, .folds = 3, .depth = 0.04f});
    });
}

Prop dryingSheets(float length, int sheets, float drop) {
    return {[=](Shape& shape) {
        shape.with(materials::linen()).rod({-length / 2, 0, 0}, {length / 2, 0, 0}, 0.015f, 3);
        Material thin = materials::linen();
        thin.twoSided = true;
        // For a length of 6 and 4 sheets a share is 1.5: the middles are at -2.25, -0.75, 0.75 and
        // 2.25, the cloth is 1.2 wide, and the pegs sit 0.555 from the middle, inside its edge at
        // 0.6. With no sheets the loop is skipped and just the line is drawn.
        const float share = length / float(sheets);
        for (int i = 0; i < sheets; ++i) {
            const Shape pegged = shape.at({share * (float(i) + 0.5f) - length / 2, 0, 0});
            pegged.with(thin).varied().hang(
                {.width = share * 0.8f, .drop = drop * shape.random().between(0.65f, 1), .folds = 4, .ragged = 0.1f});
            for (const Shape& peg : finished(pegged, Finish::pine).sides(share * 0.37f))
                peg.slab(Vec3(0), {0.04f, 0.2f, 0.08f});
        }
    }};
}

Prop washBasket() {
    return solidProp({1.1f, 0.8f, 1.1f}, [](Shape& shape) {
        shape.with(materials::wicker())
            .lathe({{0.42f, 0}, {0.56f, 0.7f}, {0.62f, 0.74f}, {0.58f, 0.8f}, {0.5f, 0.7f}}, 10);
        const Shape cloth = shape.with(materials::linen()).varied(0.35f);
        // The basket's profile stops at 0.7 on the inside and has no bottom, so three bundles a
        // third of a turn apart fill the opening.
        for (int i = 0; i < 3; ++i) {
            cloth.turned({0, 120 * float(i), 0})
                .at({0.17f, 0.72f, 0})
                .askew(30, 18)
                .cushion(Vec3(0), {0.62f, 0.3f, 0.7f}, 1);
        }
    });
}

}  // namespace art

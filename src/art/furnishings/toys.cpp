/*
 * Draws six nursery toys as Prop values. The rocker helper cuts the runners for both the cradle
 * and the horse, and cradleHood stretches cloth over a row of ribs. Paired parts are drawn once at
 * +x and repeated in mirror image through sides(). The cradle and the dolls' house are made by
 * solidProp first and completed afterwards, one with wall solids and the other with a light.
 */
#include "art/furnishings/toys.h"

namespace art {

namespace {

/// A curved runner along x that touches the floor at the origin.
void rocker(const Shape& wood, float length, float rise) {
    Outline outline;
    // The underside is a parabola: x runs from -length / 2 to length / 2, and y from 0 in the
    // middle to rise at the ends. For 1.7 and 0.2, i = 2 gives (0.425, 0.05).
    for (int i = -4; i <= 4; ++i) outline.emplace_back(length * float(i) / 8, rise * float(i * i) / 16);
    // Walks back over the nine points just made, 0.12 higher, so that the 18 points run round the
    // runner as one closed loop. The index starts at 8, so the added points are not read again.
    for (int i = 8; i >= 0; --i) outline.push_back(outline[i] + Vec2(0, 0.12f));
    wood.extrude(outline, 0.07f);
}

void cradleHood(const Shape& shape) {
    std::vector<Path> ribs;
    // The ribs go from the head forward: -88 lies almost flat behind, 22 leans to the front. The
    // pitch is about x, which passes through both ends of the half circle, so the ribs share their
    // end points like those of a folding hood.
    for (const float pitch : {-88.0f, -60.0f, -30.0f, 0.0f, 22.0f}) {
        // Ribs get shorter as they lean: 0.72 upright, but 0.72 - 7744 / 40000 = 0.526 at -88.
        Path rib = arc(Vec3(0), {0.58f, 0.72f - pitch * pitch / 40000}, 0, 180, 8);
        for (Vec3& point : rib) point = platform::fromEuler({pitch, 0, 0}) * point;
        shape.tube(rib, 0.022f, 3);
        ribs.push_back(rib);
    }
    const Shape cloth = shape.with(materials::linen());
    cloth.loft(ribs);
    // Taking the ribs in reverse order turns the cloth's face inward, and the 0.98 scale keeps
    // this lining off the outer layer.
    cloth.tinted(0.7f).scaled(0.98f).loft({ribs.rbegin(), ribs.rend()});
}

}  // namespace

Prop hoodedCradle() {
    // The height given here stops at the mattress; the sides that rise above it are separate
    // solids, added below.
    Prop prop = solidProp({1.2f, cradleMattress, 2.1f}, [](Shape& shape) {
        const Shape wood = finished(shape, Finish::white);
        for (const float z : {-0.97f, 0.97f}) {
            rocker(wood.at({0, 0, z}), 1.7f, 0.2f);
            wood.at({0, 0, z}).extrude({{-0.25f, 0.1f},
                                        {0.25f, 0.1f},
                                        {0.14f, 0.4f},
                                        {0.48f, 0.62f},
                                        {0.58f, 1.25f},
                                        {-0.58f, 1.25f},
                                        {-0.48f, 0.62f},
                                        {-0.14f, 0.4f}},
                                       0.06f);
        }
        crest(wood.at({0, 1.25f, 0.97f}), 1.1f, 0.2f);
        wood.slab({0, 0.65f, 0}, {0.98f, 0.08f, 1.9f});
        for (const Shape& side : wood.sides()) {
            side.box({0.57f, 1.22f, 0}, {0.07f, 0.07f, 1.95f});
            for (int i = -4; i <= 4; ++i) {
                side.rod({0.47f, 0.68f, 0.2f * float(i)}, {0.57f, 1.2f, 0.2f * float(i)}, 0.025f, 4);
            }
            side.ellipsoid({0.56f, 1.32f, 0.97f}, Vec3(0.07f), 6);
        }
        shape.with(materials::linen()).cushion({0, cradleMattress - 0.09f, 0}, {0.92f, 0.18f, 1.8f}, 0.2f);
        shape.with(materials::linen()).cushion({0, cradleMattress + 0.05f, -0.65f}, {0.6f, 0.16f, 0.4f}, 1);
        cradleHood(wood.at({0, 1.25f, -0.48f}));
    });
    // Two long sides and two ends, 1.25 high, stand 0.4 above the mattress and hold in what lies
    // on it. A single block of that height would leave no hollow.
    for (const float side : {-1.0f, 1.0f}) {
        prop.solids.push_back(standing({0.08f, 1.25f, 2.1f}, {0.58f * side, 0, 0}));
        prop.solids.push_back(standing({1.2f, 1.25f, 0.08f}, {0, 0, side}));
    }
    return prop;
}

Prop dappledRockingHorse() {
    return solidProp({0.8f, 1.8f, 2.2f}, [](Shape& shape) {
        const Shape hide = finished(shape, Finish::white), red = finished(shape, Finish::red), dark = hide.tinted(0.1f);
        hide.ellipsoid({0, 1.05f, 0}, {0.25f, 0.27f, 0.68f}, 10);
        hide.tube({{0, 1.05f, 0.4f}, {0, 1.45f, 0.58f}, {0, 1.72f, 0.66f}}, 0.21f, 8, 0.12f);
        hide.at({0, 1.63f, 0.82f}, {40, 0, 0}).ellipsoid(Vec3(0), {0.125f, 0.15f, 0.34f}, 8);
        dark.turned({0, -90, 0})
            .extrude({{0.2f, 1.28f},
                      {0.45f, 1.35f},
                      {0.7f, 1.85f},
                      {0.52f, 1.88f},
                      {0.48f, 1.72f},
                      {0.36f, 1.7f},
                      {0.37f, 1.55f},
                      {0.24f, 1.5f}},
                     0.06f);
        dark.tube(curve({{0, 1.15f, -0.62f}, {0, 1.2f, -0.85f}, {0, 0.6f, -0.98f}}), 0.07f, 5, 0.02f);
        red.ellipsoid({0, 1.2f, -0.02f}, {0.265f, 0.17f, 0.3f}, 8);
        for (const Shape& side : shape.sides()) {
            // The hooves end at a height of 0.22, 0.74 along, where this runner lies between about
            // 0.15 and 0.27, so they sink into it. A new length or rise has to keep them there.
            rocker(finished(side, Finish::red).at({0.34f, 0, 0}, {0, 90, 0}), 2.3f, 0.36f);
            const Shape limb = finished(side, Finish::white);
            limb.tinted(0.05f).ellipsoid({0.11f, 1.72f, 0.8f}, Vec3(0.04f), 5);
            limb.at({0.08f, 1.8f, 0.66f}).lathe({{0.045f, 0}, {0, 0.18f}}, 4);
            for (const float z : {-1.0f, 1.0f}) {
                limb.tube({{0.12f, 1.05f, 0.4f * z}, {0.25f, 0.62f, 0.6f * z}, {0.34f, 0.22f, 0.74f * z}}, 0.11f, 5,
                          0.045f);
            }
        }
    });
}

Prop chinaDoll(Color dress) {
    return {[=](Shape& shape) {
                const Shape cloth = shape.with(materials::linen(), dress), china = shape.with(materials::porcelain());
                cloth.lathe({{0.24f, 0}, {0.18f, 0.14f}, {0.08f, 0.26f}, {0.12f, 0.42f}, {0, 0.48f}}, 7);
                // Hair, mouth and eyes are drawn from head, so they follow whatever tilt askew
                // gives it.
                const Shape head = china.at({0, 0.58f, 0.01f}).askew(25, 22);
                head.ellipsoid(Vec3(0), {0.12f, 0.135f, 0.12f}, 8);
                // The hair reaches z = 0.075 in front, short of the face's 0.12, which leaves the
                // face bare.
                head.with(materials::linen(), rgb(0x4a3420)).ellipsoid({0, 0.02f, -0.05f}, {0.145f, 0.15f, 0.125f}, 6);
                head.tinted(rgb(0x702020)).at({0, -0.06f, 0.108f}).disc(0.018f, 5);
                for (const Shape& eye : head.sides(0.048f))
                    eye.tinted(0.03f).at({0, 0.01f, 0.112f}, {0, 20, 0}).disc(0.03f, 6);
                for (const Shape& side : china.sides()) {
                    side.tube({{0.11f, 0.41f, 0}, {0.19f, 0.26f, 0.03f}, {0.18f, 0.15f, 0.15f}}, 0.035f, 4, 0.02f);
                    side.rod({0.07f, 0.045f, 0.1f}, {0.14f, 0.04f, 0.4f}, 0.038f, 4);
                    side.tinted(0.1f).ellipsoid({0.145f, 0.07f, 0.41f}, {0.04f, 0.07f, 0.035f}, 4);
                }
            },
            {0.5f, 0.75f, 0.7f}};
}

Prop buildingBlocks() {
    return {[](Shape& shape) {
        constexpr std::array paints{Finish::red, Finish::blue, Finish::ochre, Finish::green};
        constexpr float side = 0.2f;
        for (int i = 0; i < 10; ++i) {
            // The first four stack at heights 0 to 0.6, one of each colour. The rest lie on the
            // floor at yaws 67 degrees apart, 0.35 to 1 from the middle.
            const Vec3 place =
                i < 4 ? Vec3(0, side * float(i), 0)
                      : platform::fromEuler({0, 67 * float(i), 0}) * Vec3(0, 0, shape.random().between(0.35f, 1));
            finished(shape, paints[i % 4]).at(place).askew(40).slab({0, side / 2, 0}, Vec3(side));
        }
    }};
}

Prop dollsHouse() {
    Prop prop = solidProp({1.7f, 1.8f, 0.8f}, [](Shape& shape) {
        const Shape red = finished(shape, Finish::red), white = finished(shape, Finish::white);
        red.at({0, 0, -0.38f}).extrude({{-0.8f, 0}, {0.8f, 0}, {0.8f, 1.2f}, {0, 1.75f}, {-0.8f, 1.2f}}, 0.04f);
        white.slab({0, 0.6f, -0.35f}, {1.56f, 1.2f, 0.02f});
        for (const float y : {0.03f, 0.6f, 1.2f}) white.slab({0, y, 0}, {1.58f, 0.05f, 0.78f});
        white.slab({0.2f, 0.3f, 0}, {0.04f, 0.56f, 0.74f});
        white.slab({-0.15f, 0.9f, 0}, {0.04f, 0.56f, 0.74f});
        for (const Shape& side : red.sides()) {
            side.slab({0.8f, 0.6f, 0}, {0.05f, 1.2f, 0.8f});
            // The eaves run 0.15 past the wall at 0.8, and the two slopes meet at the ridge.
            side.tinted(0.3f).bar({0.95f, 1.14f, 0}, {0, 1.8f, 0}, {0.92f, 0.05f});
        }
        red.tinted(0.4f).slab({0.4f, 1.68f, 0}, {0.16f, 0.4f, 0.16f});
        white.slab({0.55f, 0.69f, 0}, {0.22f, 0.1f, 0.44f});
        for (int i = 0; i < 5; ++i)
            red.slab({-0.7f + 0.1f * float(i), 0.5f - 0.1f * float(i), -0.2f}, {0.14f, 0.1f, 0.25f});
        const Shape figure = white.tinted(0.06f).at({0.2f, 0.62f, 0.2f});
        figure.lathe({{0.08f, 0}, {0.035f, 0.2f}, {0.055f, 0.3f}, {0, 0.34f}}, 6);
        white.ellipsoid({0.22f, 0.98f, 0.2f}, Vec3(0.04f), 5);
        white.with(materials::glowing(materials::plain(), {3, 1.8f, 0.8f}))
            .ellipsoid({0.45f, 1.1f, 0.25f}, Vec3(0.035f), 5);
    });
    // The same point as the glowing ball above, in the upper right room; the two have to be moved
    // together.
    prop.lights = {{{0.45f, 1.1f, 0.25f}, {0.3f, 0.15f, 0.05f}, 0.06f}};
    return prop;
}

Prop fishMobile() {
    return {[](Shape& shape) {
        const Shape thread = shape.with(materials::linen());
        thread.rod(Vec3(0), {0, -1.1f, 0}, 0.008f, 3);
        for (int i = 0; i < 5; ++i) {
            const Shape arm = thread.at({0, -1.1f, 0}, {0, 72 * float(i), 0});
            // Chosen once, because the thread's end and the fish must share it. At the lowest, 1.1
            // + 1 makes the full hang of 2.1.
            const Vec3 fish{0.55f, -shape.random().between(0.4f, 1), 0};
            arm.tube({Vec3(0), {0.55f, -0.1f, 0}}, 0.012f, 3);
            arm.rod({0.55f, -0.1f, 0}, fish, 0.006f, 3);
            arm.tinted(fadedCloth(shape.random()))
                .at(fish)
                .askew(180, 8)
                .extrude({{0.22f, 0},
                          {0.08f, 0.09f},
                          {-0.13f, 0.02f},
                          {-0.24f, 0.1f},
                          {-0.24f, -0.1f},
                          {-0.13f, -0.02f},
                          {0.08f, -0.09f}},
                         0.01f);
        }
    }};
}

}  // namespace art

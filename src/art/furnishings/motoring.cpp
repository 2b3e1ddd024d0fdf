/*
 * Builds garage props from lathed, extruded and tubed parts. The tyre is reused whole by the
 * stack, and one wheel helper serves both ends of the bicycle. Only the strip light carries light
 * sources, which are added to the finished prop after its drawing lambda and only if the lamp is
 * on.
 */
#include "art/furnishings/motoring.h"

#include "art/furniture/joinery.h"

namespace art {
namespace {

void spokedWheel(const Shape& shape, float radius) {
    shape.with(materials::rubber()).tube(arc(Vec3(0), Vec2(radius), 0, 360, 14), 0.04f, 4);
    // Each rod crosses the whole wheel, so six of them, 30 degrees apart, make twelve spokes. The
    // arc stops at 150 because 180 would repeat the first.
    for (const Vec3& rim : arc(Vec3(0), Vec2(radius), 0, 150, 5))
        shape.with(materials::steel()).rod(rim, -rim, 0.007f, 3);
    // The mudguard, 0.08 outside the tyre and over its upper half only.
    shape.with(materials::rust()).tube(arc(Vec3(0), Vec2(radius + 0.08f), 20, 170, 6), 0.035f, 3);
}

}  // namespace

Prop tyre() {
    const auto build = [](Shape& shape) {
        // The last point of the profile repeats the first, which closes the section. The point at
        // 0.42 between the two at 0.32 hollows out the inner side.
        shape.with(materials::rubber())
            .varied(0.3f)
            .lathe({{0.32f, 0.05f},
                    {0.5f, 0},
                    {0.6f, 0.08f},
                    {0.6f, 0.28f},
                    {0.5f, 0.36f},
                    {0.32f, 0.31f},
                    {0.42f, 0.18f},
                    {0.32f, 0.05f}},
                   12);
    };
    return {build, {1.2f, 0.36f, 1.2f}};
}

Prop tyreStack(int count) {
    return solidProp({1.15f, 0.35f * float(count), 1.15f}, [=](Shape& shape) {
        // The random turn comes before the shift, so each tyre slips 0.07 in a direction of its
        // own. The step of 0.35 is 0.01 less than a tyre's height, so no gap shows.
        for (int i = 0; i < count; ++i) shape.askew(180).at({0.07f, 0.35f * float(i), 0}).add(tyre());
    });
}

Prop oilDrum(Color paint) {
    return solidProp({1.05f, oilDrumHeight, 1.05f}, [=](Shape& shape) {
        constexpr float top = oilDrumHeight;
        shape.with(materials::enamel(), paint).lathe({{0.53f, 0}, {0.53f, top}}, 12);
        const Shape rust = shape.with(materials::rust());
        for (const float y : {0.04f, 0.52f, 1.0f})
            rust.lathe({{0.53f, y - 0.04f}, {0.565f, y}, {0.53f, y + 0.04f}}, 12);
        // The rim rises 0.04 above `top`, then the profile drops back and closes the drum with a
        // flat lid at `top`, the height at which something can be set down.
        rust.lathe({{0.53f, top - 0.04f}, {0.56f, top + 0.04f}, {0.51f, top}, {0, top}}, 12);
        rust.cylinder({0.36f, top, 0}, 0.06f, 0.04f, 5);
    });
}

Prop jerrycan(Color paint) {
    const auto build = [=](Shape& shape) {
        const Shape can = shape.with(materials::enamel(), paint);
        can.box({0, 0.36f, 0}, {0.58f, 0.72f, 0.28f}, 0.06f, face::bottom);
        // Two slabs leaning opposite ways form the cross. At 0.3 they are deeper than the 0.28
        // body, so each shows on both faces.
        for (const float lean : {-35.0f, 35.0f})
            can.tinted(0.6f).at({0, 0.36f, 0}, {0, 0, lean}).slab(Vec3(0), {0.04f, 0.55f, 0.3f});
        can.tube({{-0.24f, 0.7f, 0}, {-0.2f, 0.83f, 0}, {0.05f, 0.83f, 0}, {0.1f, 0.7f, 0}}, 0.025f, 4);
        shape.with(materials::rust()).rod({0.18f, 0.68f, 0}, {0.25f, 0.82f, 0}, 0.055f, 6, true);
    };
    return {build, {0.58f, 0.85f, 0.28f}};
}

Prop stripLight(Glow light, float drop) {
    constexpr float power = 11;
    Prop prop{[=](Shape& shape) {
        // The slight tilt belongs to the trough and its tube. The chains below use the untilted
        // shape, so they hang straight.
        const Shape trough = shape.at({0, -drop, 0}, {2, 0, 0});
        trough.with(materials::enamel(), rgb(0xa0a49c))
            .extrude({{-0.3f, 0},
                      {-0.27f, 0},
                      {-0.1f, 0.14f},
                      {0.1f, 0.14f},
                      {0.27f, 0},
                      {0.3f, 0},
                      {0.12f, 0.22f},
                      {-0.12f, 0.22f}},
                     2.4f);
        // A strength of zero or less gives a dull tube here, and the early return further down
        // adds no lights. The two tests must agree.
        const platform::Material glass =
            light.strength > 0 ? materials::glowing(materials::plain(), Vec3(3)) : materials::enamel();
        trough.with(glass, light.color).rod({0, 0, -1.1f}, {0, 0, 1.1f}, 0.05f, 5, true);
        for (const float z : {-0.9f, 0.9f})
            shape.with(materials::rust()).rod({0, 0.15f - drop, z}, {0, 0, z}, 0.015f, 3);
    }};
    if (light.strength <= 0) return prop;
    // Two sources spread the light along the tube, each at full strength times `power`, so a
    // strength of 0.5 gives 5.5 apiece. They sit 0.08 below the trough's origin, clear of the
    // tube, whose underside is about 0.07 down at the lower one.
    for (const float z : {-0.55f, 0.55f}) {
        prop.lights.push_back({{0, -drop - 0.08f, z},
                               platform::toLinear(Vec3(light.color)) * light.strength * power,
                               0.16f,
                               platform::axis::down,
                               150});
    }
    return prop;
}

Prop bicycle() {
    return solidProp({2.9f, 1.7f, 0.4f}, [](Shape& shape) {
        // The axles are at 0.58, the wheel's 0.54 plus 0.04 of tyre, so the wheels touch the
        // floor.
        constexpr Vec3 rear{-0.9f, 0.58f, 0}, front{0.9f, 0.58f, 0}, crank{-0.15f, 0.5f, 0}, seat{-0.42f, 1.4f, 0},
            head{0.6f, 1.45f, 0};
        // Every part is drawn from the leaning shape, so the bicycle tips as one toward -z. The
        // solid box stays upright.
        const Shape leaning = shape.turned({-7, 0, 0}), frame = leaning.with(materials::enamel(), rgb(0x5a2c28));
        spokedWheel(leaning.at(rear), 0.54f);
        spokedWheel(leaning.at(front, {0, 14, 0}), 0.54f);
        frame.tube({crank, rear, seat, crank}, 0.028f, 4);
        frame.tube(curve({crank, {0.25f, 0.75f, 0}, head}, 3), 0.035f, 4);
        // The fork runs on up to the handlebars and passes `head` on the way: at a height of 1.45
        // it is at x = 0.615. Moving either end would part it from the frame.
        frame.rod(front, {0.54f, 1.68f, 0}, 0.03f, 4);
        const Shape steel = leaning.with(materials::steel());
        steel.tube({{0.25f, 1.7f, -0.35f}, {0.54f, 1.68f, -0.25f}, {0.54f, 1.68f, 0.25f}, {0.25f, 1.7f, 0.35f}}, 0.022f,
                   4);
        steel.at(crank + Vec3(0, 0, 0.05f)).disc(0.16f, 9);
        leaning.with(materials::rubber()).ellipsoid(seat + Vec3(0, 0.07f, 0), {0.24f, 0.07f, 0.15f}, 6);
    });
}

Prop hoseCoil() {
    return {[](Shape& shape) {
        shape.with(materials::rust()).rod(Vec3(0), {0, 0.05f, 0.35f}, 0.03f, 4, true);
        const Shape hose = shape.with(materials::enamel(), rgb(0x485838));
        for (const float z : {0.07f, 0.15f, 0.23f}) {
            // The centre drops by the same `sag` that is the upright radius, so the top of every
            // loop stays at 0.08, on the peg. A sag of 0.5 hangs to -0.92 and one of 0.8 to -1.52.
            const float sag = shape.random().between(0.5f, 0.8f);
            hose.turned({0, 0, shape.random().spread(9)})
                .tube(arc({0, 0.08f - sag, z}, {0.4f, sag}, 0, 360, 11), 0.035f, 4);
        }
    }};
}

}  // namespace art

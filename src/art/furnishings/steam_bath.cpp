/*
 * Furnishes a sauna with a stove, benches, a tub, a whisk and duckboards. Each function captures
 * its measures by value and returns a prop whose closure draws the parts. Bench heights come from
 * the header's constants, which set both the drawn steps and their solids, so the two cannot drift
 * apart.
 */
#include "art/furnishings/steam_bath.h"

namespace art {

using platform::Random;

Prop saunaHeater(float ceiling) {
    Prop heater = solidProp({1.9f, 1.9f, 1.9f}, [=](Shape& shape) {
        Random& random = shape.random();
        const Shape iron = shape.with(materials::iron()), rust = shape.with(materials::rust(), rgb(0x988880));
        shape.with(materials::sootyBrick()).aligned().box({0, 0.12f, 0}, {2, 0.24f, 2}, 0.03f, face::bottom);
        rust.lathe({{0.78f, 0.24f}, {0.78f, 1.45f}, {0.88f, 1.6f}, {0, 1.6f}}, 12);
        // The top ring at 1.85 is wider because it rails in the stones, and the bars below stand
        // on the same radius of 0.88. The arc lies in x and y, so those bars use its y as their z.
        for (const float y : {0.3f, 1.3f, 1.85f})
            iron.at({0, y, 0}, {90, 0, 0}).tube(arc(Vec3(0), Vec2(y > 1.5f ? 0.88f : 0.8f), 0, 360, 12), 0.035f, 4);
        for (const Vec3& bar : arc(Vec3(0), Vec2(0.88f), 0, 330, 11))
            iron.rod({bar.x, 1.55f, bar.y}, {bar.x, 1.85f, bar.y}, 0.02f, 3);
        for (int i = 0; i < 26; ++i) {
            // Dividing by 25 takes the 26 stones from the middle out to 0.7, so the two numbers
            // belong together. The heap drops from 2.05 to about 1.74 on the way.
            const float out = 0.7f * std::sqrt(float(i) / 25);
            shape.with(materials::concrete())
                .varied(0.6f)
                .turned({0, 137.5f * float(i), 0})
                .at({out, 2.05f - out * 0.45f, 0})
                .askew(90, 30)
                .ellipsoid(Vec3(0), {random.between(0.18f, 0.26f), 0.15f, 0.18f}, 5);
        }
        rust.tube({{0, 1.2f, -0.7f}, {0, 1.4f, -0.95f}, {0, ceiling, -0.95f}}, 0.2f, 8);
        iron.box({0, 0.75f, 0.74f}, {0.8f, 0.7f, 0.2f}, 0.04f);
        const Shape embers = shape.with(materials::glowing(materials::rust(), Vec3(3.5f, 1.3f, 0.4f)));
        for (const float x : {-0.24f, -0.12f, 0.0f, 0.12f, 0.24f})
            embers.slab({x, 0.72f, 0.84f}, {0.06f, 0.4f, 0.02f}, face::back);
    });
    heater.lights = {{{0, 0.72f, 1.15f}, {2.6f, 0.65f, 0.2f}, 0.15f}};
    return heater;
}

Prop saunaBenches(float width) {
    const auto build = [=](Shape& shape) {
        const Shape wood = finished(shape, Finish::pine).tinted(0.75f).varied(0.35f);
        // Each pair holds the step's z and its height. Both steps are 1.2 deep, so they meet at z
        // = 0.
        for (const Vec2 step : {Vec2(0.6f, lowerBenchHeight), Vec2(-0.6f, upperBenchHeight)}) {
            const Shape top = wood.at({0, step.y, step.x});
            for (const float z : {-0.45f, -0.15f, 0.15f, 0.45f})
                top.askew(0.3f).box({0, -0.04f, z}, {width, 0.08f, 0.25f}, 0.02f, face::bottom);
            top.slab({0, -0.2f, 0.54f}, {width, 0.2f, 0.05f});
            for (const float x : {0.2f - width / 2, 0.0f, width / 2 - 0.2f}) {
                top.slab({x, -0.16f, 0}, {0.12f, 0.16f, 1.05f});
                // Legs start under the joists and end on the floor: the lower step's are 0.65
                // long, from -0.2 to -0.85.
                top.slab({x, -step.y / 2 - 0.1f, 0.42f}, {0.14f, step.y - 0.2f, 0.14f});
            }
        }
        for (const float y : {2.2f, 2.55f}) wood.slab({0, y, -1.2f}, {width, 0.22f, 0.06f});
    };
    // Two solids rather than one keep the lower step free to stand on.
    return {build,
            {width, upperBenchHeight, 2.4f},
            {standing({width, lowerBenchHeight, 1.2f}, {0, 0, 0.6f}),
             standing({width, upperBenchHeight, 1.2f}, {0, 0, -0.6f})}};
}

Prop woodenTub(float radius, float height) {
    return solidProp({radius * 1.8f, height, radius * 1.8f}, [=](Shape& shape) {
        constexpr int staves = 14;
        const float foot = radius * 0.85f;
        for (int i = 0; i < staves; ++i) {
            const Shape stave = finished(shape, Finish::oak).varied(0.4f).turned({0, 360.0f * float(i) / staves, 0});
            // Staves 0 and 7 rise to 1.3 as the ears. They face each other only while `staves` is
            // even.
            const float rise = i % (staves / 2) == 0 ? 1.3f : shape.random().between(0.97f, 1.02f);
            // The lean is a ratio taken as radians, close enough for a small angle: radius 0.6 and
            // height 0.7 give 0.09 / 0.7, about 7.4 degrees.
            stave.at({0, 0, foot}, {glm::degrees((radius - foot) / height), 0, 0})
                .slab(standing({radius * 0.43f, height * rise, 0.05f}), face::bottom);
        }
        for (const float share : {0.15f, 0.72f}) {
            // The hoop takes the tub's radius at its own height and adds enough to lie outside the
            // staves.
            const float out = glm::mix(foot, radius, share) * 1.03f + 0.035f;
            shape.with(materials::rust())
                .lathe({{out, height * share}, {out + 0.015f, height * (share + 0.1f)}}, staves);
        }
        // At 0.6 of the height the staves stand at 0.94 of the radius, so a disc of 0.95 leaves no
        // gap.
        shape.with(materials::water()).at({0, height * 0.6f, 0}, {-90, 0, 0}).disc(radius * 0.95f, staves);
    });
}

Prop birchWhisk() {
    return {[](Shape& shape) {
        Random& random = shape.random();
        finished(shape, Finish::weathered).rod({0, 0, 0.1f}, {0, -0.35f, 0.1f}, 0.04f, 5, true);
        const Shape leaves = shape.with(materials::straw(), rgb(0x70784c)).varied(0.6f).at({0, -0.3f, 0.12f});
        for (int twig = 0; twig < 12; ++twig) {
            const float length = random.between(0.5f, 0.9f);
            // Twigs swing mostly toward +z. At 2 degrees back, the longest moves only 0.03, so
            // they stay in front of z = 0.
            leaves.turned({random.between(-14, 2), 0, random.spread(22)})
                .lathe({{0, -length}, {0.07f, -length * 0.7f}, {0.01f, 0}}, 3);
        }
    }};
}

Prop duckboards(Vec2 size) {
    return {[=](Shape& shape) {
        const Shape wood = finished(shape, Finish::weathered).varied(0.4f);
        // Slats 0.2 wide at steps of 0.28 leave gaps of 0.08, and the first lies flush with the
        // edge. They rest on runners 0.05 high.
        for (float z = 0.1f - size.y / 2; z < size.y / 2; z += 0.28f)
            wood.at({0, 0.07f, z}).askew(1).slab(Vec3(0), {size.x, 0.04f, 0.2f}, face::bottom);
        for (const Shape& end : wood.sides(size.x * 0.4f)) end.slab(standing({0.12f, 0.05f, size.y}), face::bottom);
    }};
}

}  // namespace art

/*
 * Makes the fittings of an attic as Prop values, each around a lambda that draws into the Shape it
 * is given. The functions here draw nothing themselves, so sizes such as `length` and `drop` are
 * captured by value and outlive the call. Some props carry more than the drawing: the post and the
 * cistern pass a size to solidProp, the bars list boxes of their own, and the soot door and the
 * roof hole are given lights once they are built.
 */
#include "art/furnishings/garret.h"

namespace art {

using namespace materials;

Prop tieBeam(float length) {
    return {[=](Shape& shape) { finished(shape, Finish::weathered).box(Vec3(0), {length, 0.42f, 0.34f}, 0.05f); }};
}

Prop roofPost(float height) {
    return solidProp({0.42f, height, 0.42f}, [=](Shape& shape) {
        const Shape wood = finished(shape, Finish::weathered);
        wood.box({0, height / 2, 0}, {0.42f, height, 0.42f}, 0.06f, face::top | face::bottom);
        // The braces climb 1.7 over a run of 1.5, so on a post of 3 they start at 1.3. A height
        // under 1.7 would start them below the floor.
        for (const Shape& side : wood.sides()) side.bar({0.1f, height - 1.7f, 0}, {1.6f, height, 0}, Vec2(0.22f));
    });
}

Prop sootDoor() {
    Prop door{[](Shape& shape) {
        const Shape metal = shape.with(iron());
        shape.with(glowing(rust(), {3.2f, 1.1f, 0.3f})).picture({0, 0, 0.02f}, Vec2(0.7f));
        mitredFrame(metal, Vec2(0.9f), {{0, 0}, {0, 0.08f}, {0.12f, 0.08f}, {0.12f, 0}});
        for (float x : {-0.18f, 0.0f, 0.18f}) metal.slab({x, 0, 0.05f}, {0.05f, 0.7f, 0.03f});
        // A cast leaf: a raised rim and a boss on each face, a latch, and the knuckles it swings on.
        const Shape leaf = metal.tinted(rgb(0x8a8078)).at({0.4f, 0, 0.1f}, {0, 135, 0});
        // The leaf's origin is its hinge line, and the plate runs from -0.75 to -0.01 along x. The
        // yaw of 135 can therefore change without parting the leaf from the frame; at 0 it would
        // cover the opening.
        leaf.box({-0.38f, 0, 0}, {0.74f, 0.74f, 0.035f}, 0.01f);
        for (const float face : {1.0f, -1.0f}) {
            const Shape side = leaf.at({-0.38f, 0, 0.0175f * face}).scaled({1, 1, face});
            mitredFrame(side, Vec2(0.7f), {{0, 0}, {0, 0.02f}, {0.03f, 0.025f}, {0.05f, 0}});
            side.turned({90, 0, 0})
                .lathe({{0.15f, 0}, {0.14f, 0.012f}, {0.09f, 0.018f}, {0.07f, 0.03f}, {0, 0.032f}}, 16);
        }
        leaf.rod({-0.7f, -0.08f, 0.07f}, {-0.7f, 0.08f, 0.07f}, 0.014f, 8, true);
        for (float y : {-0.08f, 0.08f}) leaf.rod({-0.7f, y, 0.015f}, {-0.7f, y, 0.07f}, 0.01f, 6, true);
        for (float y : {-0.24f, 0.24f}) metal.rod({0.4f, y - 0.07f, 0.1f}, {0.4f, y + 0.07f, 0.1f}, 0.025f, 8, true);
        shape.with(stain(Stain::soot)).picture({0, 1.6f, 0.02f}, {1.8f, 2.4f});
    }};
    door.lights = {{{0, 0, 0.45f}, Vec3(1, 0.36f, 0.12f) * 3.5f, 0.2f}};
    return door;
}

Prop cistern() {
    return solidProp({3, 2.5f, 1.8f}, [](Shape& shape) {
        const Shape zinc = shape.with(steel(), rgb(0x8c9490)), band = shape.with(rust());
        for (const Shape& side : finished(shape, Finish::weathered).sides(1)) side.box({0, 0.2f, 0}, {0.4f, 0.4f, 2});
        zinc.box({0, 1.45f, 0}, {2.9f, 2.1f, 1.7f}, 0.1f);
        for (float y : {0.5f, 1.45f, 2.4f}) {
            band.moulding({{0, -0.07f}, {0.04f, -0.07f}, {0.04f, 0.07f}, {0, 0.07f}}, rectangle(2.9f, 1.7f, y));
        }
        // Both pipes start inside the tank, this one at z 0.8 behind the face at 0.85 and the next
        // at 2.4 under the top at 2.5, so neither shows an open end there.
        band.tube({{0.9f, 0.9f, 0.8f}, {0.9f, 0.9f, 1.1f}, {0.9f, 0.7f, 1.2f}, {0.9f, 0, 1.2f}}, 0.08f, 6);
        band.tube({{-0.9f, 2.4f, 0}, {-0.9f, 3.2f, 0}, {-0.9f, 3.4f, -0.2f}, {-0.9f, 3.4f, -1}}, 0.08f, 6);
        shape.with(stain(Stain::damp)).picture({-0.4f, 1.5f, 0.87f}, {1.8f, 1.8f});
    });
}

Prop noose(float drop) {
    return {[=](Shape& shape) {
        const Shape cord = shape.with(rope());
        // With a drop of 3 the straight rope ends at -2, and the loop, of radius 0.36 around
        // -2.64, just reaches -3. `drop` has to exceed 1, or this part would point upward.
        cord.rod(Vec3(0), {0, 1 - drop, 0}, 0.035f, 5);
        cord.cylinder({0, 0.7f - drop, 0}, 0.07f, 0.34f, 6);
        cord.tube(arc({0, 0.36f - drop, 0}, {0.2f, 0.36f}, 0, 360, 10), 0.035f, 4);
    }};
}

Prop cellBars(float length, Vec2 heights, float door) {
    constexpr Vec2 doorway{2.4f, 4.1f};
    constexpr float post = 0.16f;
    const float near = door - doorway.x / 2, far = door + doorway.x / 2;
    const auto build = [=](Shape& shape) {
        const Shape metal = shape.with(rust(), rgb(0x908884)).varied();
        const auto roofAt = [=](float x) { return Vec3(x, glm::mix(heights.x, heights.y, x / length), 0); };
        for (float x = 0.2f; x < length; x += 0.42f) {
            // Bars over the doorway or its posts start on top of the lintel, at 4.26, and the rest
            // on the floor. With `door` at 4 the range is 2.64 to 5.36, so the bar at 2.72 is
            // raised and the one at 2.3 is not. The roof must be higher than 4.26 there.
            metal.rod({x, x > near - post && x < far + post ? doorway.y + post : 0, 0}, roofAt(x), 0.045f, 5);
        }
        for (float x : {near - post / 2, far + post / 2}) metal.bar({x, 0, 0}, roofAt(x), Vec2(post));
        metal.slab({door, doorway.y + post / 2, 0}, {doorway.x, post, post * 0.9f});
        for (float y : {0.1f, 1.5f, 2.9f}) {
            metal.bar({0, y, 0}, {near - post, y, 0}, {0.14f, 0.08f});
            metal.bar({far + post, y, 0}, {length, y, 0}, {0.14f, 0.08f});
        }
    };
    const float half = post / 2;
    // Three boxes, to the left, to the right and above, leave the doorway open below 4.1. All go
    // up to `heights.y`, even where the roof is lower.
    return {build,
            {length, heights.y, post},
            {{{0, 0, -half}, {near, heights.y, half}},
             {{far, 0, -half}, {length, heights.y, half}},
             {{near, doorway.y, -half}, {far, heights.y, half}}}};
}

Prop strawLitter(float spread) {
    return {[=](Shape& shape) {
        platform::Random& random = shape.random();
        // The count grows with `spread` but the area with its square, so wide litter is thinner: a
        // spread of 2 gets 180 stalks.
        for (int i = 0; i < int(90 * spread); ++i) {
            const Shape stalk =
                shape.with(straw()).varied(0.4f).askew(180).at({random.between(0, spread), 0.02f, 0}).askew(180);
            const float rise = random.between(0, 0.08f);
            stalk.polygon({{-0.02f, 0, -0.25f}, {0, rise, 0.3f}, {0.02f, 0, -0.25f}});
        }
    }};
}

Prop brokenBoards(float width) {
    return {[=](Shape& shape) {
        platform::Random& random = shape.random();
        // Boards are 0.46 wide at a pitch of 0.5, and a remainder of 0.3 or less gets none. A
        // width of 2 gives four, from -1 to 0.5.
        for (float x = -width / 2; x < width / 2 - 0.3f; x += 0.5f) {
            const float reach = random.between(0.15f, 0.55f);
            const Outline split{{0, -0.1f},    {0.46f, -0.1f},        {0.46f, reach * 0.5f},
                                {0.3f, reach}, {0.22f, reach * 0.4f}, {0, reach * 0.8f}};
            finished(shape, Finish::weathered)
                .at({x, -0.08f, 0}, {random.between(95, 115), 0, 0})
                .extrude(split, 0.08f);
        }
    }};
}

Prop roofHole(Vec3 landing, float slope) {
    Prop hole{[=](Shape& shape) {
        const Shape roof = shape.at({0, -0.04f, 0}, {90 - glm::degrees(std::atan(slope)), 0, 0});
        const Outline gap{{-0.6f, -0.3f}, {-0.1f, -0.34f}, {-0.2f, -0.12f}, {0.7f, -0.1f},  {0.35f, 0.1f},
                          {0.55f, 0.32f}, {-0.35f, 0.3f},  {-0.25f, 0.1f},  {-0.75f, 0.06f}};
        roof.with(glowing(plain(), {0.16f, 0.24f, 0.42f})).extrude(gap, 0.01f);
        const float length = glm::length(landing);
        for (float yaw : {0.0f, 90.0f}) {
            shape.with(lightShaft(), rgb(0x46566e))
                .aimed(landing, Vec3(0))
                .turned({0, yaw, 0})
                .picture({0, length / 2, 0}, {1.7f, length});
        }
    }};
    // The strength grows with the square of the distance, which offsets an inverse-square falloff:
    // a landing 6 away gives a factor of 54. `landing` must not be zero, since it is normalized
    // for the direction.
    hole.lights = {{{0, -0.5f, 0}, Vec3(0.42f, 0.6f, 1) * glm::dot(landing, landing) * 1.5f, 0.1f}};
    hole.lights.front().direction = glm::normalize(landing);
    hole.lights.front().coneDegrees = 42;
    return hole;
}

}  // namespace art

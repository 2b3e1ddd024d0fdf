/*
 * Builds chairs, stools, benches and sofas out of a few shared parts. `seat` pairs a drawing
 * lambda with two solids, a block to sit on and a backrest, while stools and benches go through
 * `solidProp`. `plankSeat` and `spindleBack` work in a frame whose origin is the top of the seat,
 * so the caller must raise that frame first. `upholstery` and `stuffedBack` measure from the floor
 * instead. Backs lie toward negative z throughout.
 */
#include "art/furniture/seats.h"

namespace art {

namespace {

// Turns a five-sided bar that is thickest at 55% of its length and slimmer at `from` than at `to`,
// so the order of the two ends matters. Legs are passed foot first.
void spindle(const Shape& wood, Vec3 from, Vec3 to, float radius) {
    const float length = glm::distance(from, to);
    wood.aimed(from, to).lathe({{radius * 0.6f, 0}, {radius, length * 0.55f}, {radius * 0.7f, length}}, 5);
}

/// A plank seat with its upper face at the origin, on splayed legs `height` long.
void plankSeat(const Shape& wood, float height) {
    // The quarter turn lays the outline flat, with its y toward the front, so the wider end at
    // 0.38 is the front edge. The board is 0.07 thick and centred 0.035 down, which brings its
    // upper face to 0.
    wood.turned({90, 0, 0})
        .at({0, 0, 0.035f})
        .extrude({{-0.24f, -0.37f},
                  {0.24f, -0.37f},
                  {0.34f, -0.26f},
                  {0.39f, 0.26f},
                  {0.3f, 0.38f},
                  {-0.3f, 0.38f},
                  {-0.39f, 0.26f},
                  {-0.34f, -0.26f}},
                 0.07f);
    // The corners get no offset because the spindles carry their own. The legs spread from 0.25 to
    // 0.35 and end at -0.06, inside the plank, so no gap shows.
    for (const Shape& corner : wood.corners(0, 0))
        spindle(corner, {0.35f, -height, 0.35f}, {0.25f, -0.06f, 0.25f}, 0.052f);
    // At 60% of the way down the splayed legs are about 0.306 out, for a height of 0.78 as well as
    // 0.63, so a fixed 0.305 meets them in both chairs. A change to the splay must move this too.
    for (const Shape& side : wood.sides(0.305f))
        side.rod({0, -height * 0.6f, -0.3f}, {0, -height * 0.6f, 0.3f}, 0.022f, 4);
    wood.rod({-0.3f, -height * 0.6f, 0}, {0.3f, -height * 0.6f, 0}, 0.022f, 4);
}

void spindleBack(const Shape& wood, float height) {
    // A taller back leans farther: 0.8 puts the head at z = -0.446 and 1.25 at about -0.52.
    const float lean = -0.31f - height * 0.17f;
    for (int i = -2; i <= 2; ++i) {
        const Vec3 foot{0.135f * float(i), 0, -0.3f}, head{0.16f * float(i), height - 0.14f, lean};
        // The outer two are turned posts and carry the look of the frame; the three between them
        // are thin rods. Their heads end 0.02 above the foot of the crest, buried in it.
        std::abs(i) == 2 ? spindle(wood, foot, head, 0.04f) : wood.rod(foot, head, 0.018f, 4);
    }
    wood.at({0, height - 0.16f, lean}, {-10, 0, 0})
        .extrude({{-0.37f, 0},
                  {0.37f, 0},
                  {0.41f, 0.11f},
                  {0.3f, 0.15f},
                  {0.1f, 0.2f},
                  {-0.1f, 0.2f},
                  {-0.3f, 0.15f},
                  {-0.41f, 0.11f}},
                 0.05f);
}

// The block always rises to `seatHeight`, whatever the lambda draws, and the back stands on it
// along the rear edge. For `chair`, a `backDepth` of 0.12 gives a back from z = -0.39 to -0.27.
Prop seat(Vec3 size, float backDepth, std::function<void(Shape&)> build) {
    const Bounds back{{-size.x / 2, seatHeight, -size.z / 2}, {size.x / 2, size.y, backDepth - size.z / 2}};
    return {std::move(build), size, {standing({size.x, seatHeight, size.z}), back}};
}

/// What armchairs and sofas share: feet, a base, rolled arms and loose cushions.
void upholstery(const Shape& cloth, float width, int cushions) {
    const Shape wood = finished(cloth, Finish::walnut);
    // Each arm takes 0.28 of the width and the cushions share the rest. An armchair of 1.5 keeps
    // 0.94 for one cushion, and a sofa of 3.4 gets three of about 0.95.
    const float inner = width - 0.56f, pitch = inner / float(cushions);
    for (const Shape& foot : wood.corners(width / 2 - 0.2f, 0.52f))
        foot.lathe({{0.04f, 0}, {0.09f, 0.14f}, {0.06f, 0.24f}}, 5);
    wood.slab({0, 0.26f, 0}, {width - 0.14f, 0.08f, 1.32f});
    cloth.tinted(0.85f).box({0, 0.43f, 0.02f}, {inner + 0.06f, 0.28f, 1.26f}, 0.05f,
                            face::bottom | face::left | face::right);
    Outline arm{{0.2f, 0.3f}};
    // The arc starts below the roll on the outer side and goes over the top to the inner side, so
    // the roll overhangs the upright of the arm. The two points at 0.3 close it at the base.
    for (const Vec3& point : arc({0.14f, 1.02f, 0}, {0.15f, 0.15f}, -60, 180, 7)) arm.emplace_back(point);
    arm.emplace_back(0, 0.3f);
    for (const Shape& side : cloth.sides(inner / 2)) {
        side.at({0, 0, 0.02f}).extrude(arm, 1.24f);
        // The boss shares the centre of the arm's roll, and the quarter turn points its axis
        // forward, out of the arm's front end at z = 0.64.
        finished(side, Finish::walnut)
            .at({0.14f, 1.02f, 0.64f}, {90, 0, 0})
            .lathe({{0.1f, 0}, {0.07f, 0.03f}, {0, 0.04f}}, 7);
    }
    for (int i = 0; i < cushions; ++i) {
        cloth.varied(0.15f)
            .at({pitch * (float(i) + 0.5f) - inner / 2, 0.68f, 0.16f})
            .askew(2, 2)
            .cushion(Vec3(0), {pitch, 0.26f, 1.08f}, 0.45f);
    }
}

/// A leaning stuffed back, buttoned, that is `hump` higher in the middle.
void stuffedBack(const Shape& cloth, float width, float height, float hump) {
    const Shape back = cloth.at({0, 0.3f, -0.5f}, {-7, 0, 0});
    const int columns = width > 2 ? 12 : 6;
    // The frame already stands 0.3 above the floor, so that is taken off `height`. The squared
    // sine is about 0 at both ends and 1 in the middle, which lets the hump fade out smoothly.
    const auto topAt = [=](float u) { return height - 0.3f + hump * std::pow(std::sin(u * 3.14f), 2.0f); };
    Outline board{{width / 2, 0}, {-width / 2, 0}};
    Path rail;
    for (int i = 0; i <= columns; ++i) {
        const float u = float(i) / float(columns);
        // The new board point is reused for the rail, so the wooden rail follows the top edge
        // exactly. The points run left to right, carrying on from the lower left corner.
        rail.emplace_back(board.emplace_back((u - 0.5f) * width, topAt(u)), 0);
    }
    back.tinted(0.8f).extrude(board, 0.14f, face::front);
    finished(back, Finish::walnut).tube(rail, 0.075f, 4);
    back.sheet(columns, 5, [&](float u, float v) {
        // The rim lies at 0.06, just inside the board's front face at 0.07, so no open edge shows.
        // The bottom row isn't part of the rim.
        const bool rim = u == 0 || u == 1 || v == 1;
        // Every other grid point is a button, pressed in to 0.16 while its neighbours swell to
        // 0.26. Rounding guards the parity against float error in u and v.
        const bool button = std::lround(u * float(columns) + v * 5) % 2 == 0;
        return Vec3((u - 0.5f) * width, glm::mix(0.25f, topAt(u), v), rim ? 0.06f : button ? 0.16f : 0.26f);
    });
}

}  // namespace

Prop chair(Finish finish) {
    return seat({0.78f, 1.6f, 0.78f}, 0.12f, [=](Shape& shape) {
        const Shape wood = finished(shape, finish).at({0, seatHeight, 0});
        // The frame's height and the leg length are the same number, which is what puts the feet
        // on the floor.
        plankSeat(wood, seatHeight);
        spindleBack(wood, 0.8f);
    });
}

Prop diningChair(Finish finish, Color cloth) {
    return seat({0.78f, 1.75f, 0.78f}, 0.12f, [=](Shape& shape) {
        const Shape wood = finished(shape, finish), back = wood.at({0, 0.7f, -0.33f}, {-7, 0, 0});
        for (const Shape& side : wood.sides(0.33f)) {
            side.at({0, 0, 0.32f}).lathe({{0.03f, 0}, {0.06f, 0.44f}, {0.035f, 0.52f}, {0.06f, 0.6f}}, 5);
            // The rear leg rises to 0.72, past the foot of the leaning back at 0.7, so the two
            // pieces overlap at the bend.
            side.bar({0, 0, -0.43f}, {0, 0.72f, -0.33f}, {0.07f, 0.07f});
        }
        for (const Shape& side : back.sides(0.33f))
            side.slab(standing({0.066f, 0.92f, 0.066f}), face::top | face::bottom);
        wood.slab({0, 0.65f, 0.01f}, {0.76f, 0.11f, 0.74f});
        crest(back.at({0, 0.91f, 0}), 0.78f, 0.16f, 0.07f);
        back.extrude({{0.07f, 0},
                      {0.04f, 0.2f},
                      {0.15f, 0.58f},
                      {0.05f, 0.74f},
                      {0.1f, 0.92f},
                      {-0.1f, 0.92f},
                      {-0.05f, 0.74f},
                      {-0.15f, 0.58f},
                      {-0.04f, 0.2f},
                      {-0.07f, 0}},
                     0.03f);
        // Four sides make the lathe a square pad that rises to a low dome.
        shape.with(materials::velvet(), cloth)
            .at({0, 0.7f, 0.04f})
            .lathe({{0.34f, 0}, {0.32f, 0.05f}, {0.22f, 0.085f}, {0, 0.09f}}, 4);
    });
}

Prop rockingChair(Finish finish) {
    return seat({0.9f, 1.95f, 1.3f}, 0.25f, [=](Shape& shape) {
        const Shape wood = finished(shape, finish), top = wood.at({0, 0.74f, 0.08f}, {-6, 0, 0});
        // Legs of 0.63 below a seat at 0.74 stop about 0.11 above the floor, where the rockers
        // take them.
        plankSeat(top, 0.63f);
        spindleBack(top, 1.25f);
        for (const Shape& side : top.sides(0.36f)) {
            side.bar({-0.06f, 0.42f, -0.38f}, {0.04f, 0.38f, 0.32f}, {0.1f, 0.045f});
            spindle(side, {-0.03f, 0, 0.2f}, {0.03f, 0.38f, 0.24f}, 0.034f);
        }
        Outline rocker;
        for (const Vec3& point : arc({0.1f, 2, 0}, {2, 2}, 242, 289, 6)) rocker.emplace_back(point);
        // The inner arc runs backward to close the outline. Its centre is 0.04 higher and its
        // radius 0.06 smaller, so the rocker is 0.1 thick at its lowest point, which touches y =
        // 0.
        for (const Vec3& point : arc({0.1f, 2.04f, 0}, {1.94f, 1.94f}, 289, 242, 6)) rocker.emplace_back(point);
        // This turn sends the outline's x toward the front. The arc reaches back to about -0.84
        // but forward to only 0.75.
        for (const Shape& side : wood.sides(0.35f)) side.turned({0, -90, 0}).extrude(rocker, 0.07f);
    });
}

Prop stool(Finish finish, float height) {
    return solidProp({0.6f, height, 0.6f}, [=](Shape& shape) {
        const Shape wood = finished(shape, finish);
        wood.lathe({{0, height - 0.09f}, {0.3f, height - 0.09f}, {0.33f, height - 0.03f}, {0.3f, height}}, 10);
        wood.lathe({{0.3f, height}, {0, height}}, 10);
        for (const float yaw : {0.0f, 120.0f, 240.0f}) {
            const Shape leg = wood.turned({0, yaw, 0});
            spindle(leg, {0, 0, 0.34f}, {0, height - 0.07f, 0.18f}, 0.055f);
            // The far end is the near end turned by 120 degrees: 0.275 becomes (0.238, -0.137).
            // The three rods thus close into a triangle between the legs.
            leg.rod({0, height * 0.38f, 0.275f}, {0.238f, height * 0.38f, -0.137f}, 0.02f, 4);
        }
    });
}

Prop bench(float width, Finish finish) {
    return solidProp({width, seatHeight, 0.65f}, [=](Shape& shape) {
        const Shape wood = finished(shape, finish);
        wood.box({0, seatHeight - 0.045f, 0}, {width, 0.09f, 0.65f}, 0.025f);
        wood.slab({0, 0.42f, 0}, {width - 0.4f, 0.14f, 0.06f});
        for (const Shape& side : wood.sides(width / 2 - 0.35f)) {
            // The trestles end at 0.69, the underside of the 0.09 board when `seatHeight` is 0.78.
            // They don't follow that constant if it changes.
            side.turned({0, 90, 0})
                .extrude({{-0.3f, 0},
                          {-0.13f, 0},
                          {0, 0.2f},
                          {0.13f, 0},
                          {0.3f, 0},
                          {0.19f, 0.42f},
                          {0.27f, 0.69f},
                          {-0.27f, 0.69f},
                          {-0.19f, 0.42f}},
                         0.08f);
        }
    });
}

Prop armchair(Color colour) {
    return seat({1.5f, 1.9f, 1.36f}, 0.4f, [=](Shape& shape) {
        const Shape cloth = shape.with(materials::velvet(), colour);
        upholstery(cloth, 1.5f, 1);
        stuffedBack(cloth, 1.16f, 1.85f, 0.14f);
        // The wings tilt back by the same 7 degrees as the stuffed back, so the two stay together
        // up their height.
        for (const Shape& side : cloth.sides(0.57f))
            side.at({0.03f, 1.46f, -0.42f}, {-7, 12, 0}).cushion(Vec3(0), {0.16f, 0.8f, 0.52f}, 0.6f);
    });
}

Prop sofa(Color colour, float width) {
    return seat({width, 1.55f, 1.36f}, 0.4f, [=](Shape& shape) {
        const Shape cloth = shape.with(materials::velvet(), colour);
        // Two cushions serve up to a width of 3 and three beyond it, so none grows much wider than
        // 1.2.
        upholstery(cloth, width, width > 3 ? 3 : 2);
        stuffedBack(cloth, width - 0.34f, 1.35f, 0.36f);
        shape.with(materials::velvet(), rgb(0xa08858))
            .at({width / 2 - 0.62f, 1.05f, -0.05f}, {-24, -32, 8})
            .cushion(Vec3(0), {0.62f, 0.6f, 0.22f}, 1);
    });
}

}  // namespace art

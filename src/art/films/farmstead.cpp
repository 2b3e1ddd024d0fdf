/*
 * Builds the set of a farm: the house, a pole fence, a gate and the ground with its lane. The
 * house is little more than a front, with a furnished hall behind the door. Its builders share one
 * set of measurements, so that the door opening, its casing, the porch and the hall meet at x = 0
 * and at the height of the plinth. Material and placement pass down through the shapes, and a face
 * mask names the sides of a slab that are left out.
 */
#include "art/films/farmstead.h"

#include "art/architecture/roofs.h"
#include "art/architecture/trim.h"
#include "art/architecture/windows.h"
#include "art/furnishings/farmyard.h"
#include "art/furniture/fittings.h"
#include "art/furniture/joinery.h"
#include "art/furniture/lamps.h"
#include "art/furniture/seats.h"
#include "art/materials/materials.h"

namespace art::films {
namespace {

using namespace materials;

// The plinth takes its height from `doorstep`, so the porch deck and the hall stay level with the
// point that other code stands on. The eaves and the ridge are measured from the ground, not from
// the plinth.
constexpr float width = 34, depth = 22, plinth = doorstep.y, eaves = 12.6f, ridge = 20.5f;
constexpr Vec2 door{3, 4.4f}, window{2.4f, 2.8f};
/// The front hall, seen through the open door: its width, height and depth behind the front wall.
constexpr Vec3 hall{8, 5.8f, 7.5f};
constexpr float wallThickness = 0.3f;

// Builds the two ends, the front and the front slope of the roof. There is no back wall or rear
// slope, so the house can't be shown from behind.
void buildBody(const Shape& shape) {
    const Shape walls = shape.with(redSiding()).aligned();
    // The front is left out here because the pieces below form it. A face across it would shut off
    // the hall behind the open door.
    walls.slab({{-width / 2, plinth, -depth}, {width / 2, eaves, -wallThickness}},
               face::top | face::bottom | face::back | face::front);
    // The front wall, round the door.
    for (const Shape& side : walls.sides()) {
        side.slab({{door.x / 2, plinth, -wallThickness}, {width / 2, eaves, 0}},
                  face::top | face::bottom | face::right);
    }
    // Over the door, from 0.9 + 4.4 = 5.3 up to the eaves. The underside stays, since it shows
    // from the doorway.
    walls.slab({{-door.x / 2, plinth + door.y, -wallThickness}, {door.x / 2, eaves, 0}},
               face::top | face::left | face::right);
    shape.with(fieldstone())
        .aligned()
        .slab({{-width / 2 - 0.2f, 0, -depth}, {width / 2 + 0.2f, plinth, 0.2f}}, face::bottom | face::back);

    // The rise is 7.9 over a run of 11, which makes 13.5 along the slope at about 36 degrees. The
    // extra 1.2 carries the roof nearly 1 past the front wall.
    const float rise = ridge - eaves, slope = std::hypot(rise, depth / 2) + 1.2f;
    const Shape roof = shape.at({0, ridge, -depth / 2}, {glm::degrees(std::atan2(rise, depth / 2)), 0, 0});
    roof.with(shingles()).slab({0, 0.15f, slope / 2}, {width + 2, 0.3f, slope});
    finished(roof, Finish::white).slab({0, 0.05f, slope}, {width + 2.1f, 0.5f, 0.12f});
    for (const auto& [x, lean] : {std::pair{-8.0f, 1.5f}, {9.5f, -2.5f}}) {
        // The foot is 3 below the ridge but also 3 in front of it, where the roof has dropped by
        // only 2.2. So it starts under the shingles, and the lean opens no gap.
        const Shape chimney = shape.with(sootyBrick()).at({x, ridge - 3, 3 - depth / 2}, {0, 0, lean});
        chimney.lathe({{1.3f, 0}, {1.3f, 5}, {1.6f, 5.2f}, {1.6f, 5.7f}, {0, 5.7f}}, 4);
    }
}

/// What she has left lit behind her: boards, papered walls, a runner, a clock and the dark way on into the house.
void buildHall(const Shape& shape) {
    // From here on y = 0 is the hall's floor and z = 0 the inner face of the front wall, so depths
    // into the hall are negative.
    const Shape inside = shape.at({0, plinth, -wallThickness});
    const float x = hall.x / 2, z = -hall.z;
    inside.with(wornBoards()).aligned(true).slab({{-x, -0.2f, z}, {x, 0, 0}}, face::top | face::bottom);
    inside.with(ceilingBoards()).aligned().slab({{-x, hall.y, z}, {x, hall.y + 0.2f, 0}});
    const Shape paper = inside.with(tinted(damaskPaper(), rgb(0xd8c8a8))).aligned();
    for (const Shape& side : paper.sides()) side.slab({{x, 0, z}, {x + 0.2f, hall.y, 0}});
    paper.slab({{-x, 0, z - 0.2f}, {x, hall.y, z}});
    const Shape wood = finished(inside, Finish::walnut);
    buildSkirting(wood, {{-x, 0, 0}, {-x, 0, z}, {x, 0, z}, {x, 0, 0}});
    buildCornice(wood.at({0, hall.y, 0}), {{-x, 0, 0}, {-x, 0, z}, {x, 0, z}, {x, 0, 0}});
    // On into the house, where no lamp is lit.
    const Shape farDoor = inside.at({1.2f, 0, z + 0.01f});
    // A flat, nearly black picture stands for the rest of the house. It hangs 0.01 off the
    // wallpaper so that the two don't flicker through each other.
    farDoor.with(tinted(plain(), rgb(0x050404))).picture({0, 1.9f, 0}, {2, 3.8f});
    buildDoorCasing(wood.at({1.2f, 0, z}), {2, 3.8f});
    inside.at({0, 0.01f, -3.6f}, {0, 90, 0}).add(rug(3, {6.6f, 1.8f}));
    inside.at({-x, 0, -4.8f}, {0, 90, 0}).add(longCaseClock());
    inside.at({-2.6f, 3.1f, z}).add(framedPicture(2, 1.4f));
    inside.at({x, 3.3f, -2.4f}, {0, -90, 0}).add(coatHooks(4, 2));
    inside.at({2.9f, 0, -5}, {0, -100, 0}).add(chair(Finish::walnut));
}

/// A gable of its own over the door, with a round window like an eye.
void buildFrontispiece(const Shape& shape) {
    const Shape gable = shape.with(redSiding()).aligned().at({0, eaves + 2.2f, -3.4f});
    // The back is left out because it ends inside the main roof, which is far higher than this at
    // z = -8.2.
    gable.slab({0, -1.1f, 0}, {11, 2.2f, 9.6f}, face::top | face::back);
    buildHutRoof(gable, {11, 9.6f});
    // The front of the gable is at -3.4 + 4.8 = 1.4, and the eye sits 0.05 before it.
    const Shape eye = shape.at({0, eaves + 2, 1.45f});
    eye.with(glowing(linen(), {0.3f, 0.1f, 0.04f})).disc(0.95f);
    const Shape frame = finished(eye, Finish::white);
    frame.tube(arc(Vec3(0), Vec2(1), 0, 360, 12), 0.14f, 4);
    for (float turn : {0.0f, 90.0f}) frame.turned({0, 0, turn}).slab(Vec3(0), {0.1f, 2, 0.1f});
    for (const Shape& side : finished(shape, Finish::white).sides(5.3f)) {
        side.bar({0, eaves - 1.6f, 0}, {0, eaves, 1.3f}, Vec2(0.28f));
    }
}

void buildWindows(const Shape& shape) {
    for (float x : {-13.0f, -7.2f, 7.2f, 13.0f}) {
        buildBlindWindow(shape.at({x, plinth + 1.7f, 0}), window);
        // The upper place at 7.2 is kept for the watched window. The exact comparison holds
        // because x is a copy of the same literal.
        if (x != 7.2f) buildBlindWindow(shape.at({x, 8.4f, 0}), window);
    }
    buildBlindWindow(shape.at({0, 9, 0}), {2.4f, 2.2f});
    shape.at({7.2f, 8.5f, 0}).add(watchedWindow());
}

void buildPorch(const Shape& shape) {
    const Shape boards = finished(shape, Finish::weathered), white = finished(shape, Finish::white);
    boards.slab({{-4, 0, 0}, {4, plinth, 3.4f}}, face::bottom | face::back);
    // Each step is 0.3 lower and 0.6 further out: the first is 0.6 high from z = 3.4 to 4, the
    // second 0.3 high from 4 to 4.6.
    for (float step : {1.0f, 2.0f})
        boards.box({0, (plinth - 0.3f * step) / 2, 3.1f + 0.6f * step}, {4, plinth - 0.3f * step, 0.6f});
    // The posts rise 5.2 from the deck to the underside of the white slab. The rails begin at x =
    // 2.2 on either side, which leaves the way to the steps open.
    for (const Shape& side : white.sides()) {
        for (float x : {2.2f, 3.7f}) side.box({x, plinth + 2.6f, 3.1f}, {0.3f, 5.2f, 0.3f});
        side.bar({2.2f, plinth + 4.2f, 3.1f}, {1.3f, plinth + 5.2f, 3.1f}, Vec2(0.16f));
        side.bar({2.2f, plinth + 1.5f, 3.1f}, {3.7f, plinth + 1.5f, 3.1f}, Vec2(0.16f));
        side.bar({3.7f, plinth + 1.5f, 0}, {3.7f, plinth + 1.5f, 3.1f}, Vec2(0.16f));
        for (float x : {2.6f, 2.95f, 3.3f}) side.slab({x, plinth + 0.75f, 3.1f}, {0.16f, 1.5f, 0.06f});
    }
    white.slab({0, plinth + 5.35f, 1.65f}, {8, 0.3f, 3.3f});
    buildHutRoof(shape.with(redSiding()).aligned().at({0, plinth + 5.5f, 1.65f}), {8, 3.3f});

    const Shape doorway = shape.at({0, plinth, 0});
    finished(doorway, Finish::weathered).box({0, 0.03f, -wallThickness / 2}, {door.x, 0.06f, wallThickness + 0.1f});
    buildDoorCasing(finished(doorway, Finish::white), door);
    // The shape's origin is the hinge, so the turn swings the leaf outward over the porch. The box
    // must therefore start at x = 0 and not be centred on it.
    const Shape leaf = finished(doorway, Finish::walnut).at({door.x / 2, 0, 0.1f}, {0, -68, 0});
    leaf.box({door.x / 2 - 0.2f, door.y / 2, 0}, {door.x - 0.4f, door.y, 0.14f});
}

}  // namespace

Prop farmhouse() {
    Prop house{[](Shape& shape) {
        buildBody(shape);
        buildFrontispiece(shape);
        buildWindows(shape);
        buildPorch(shape);
        buildHall(shape);
    }};
    // The light hangs just outside the wall, and its direction has unit length: 30 degrees below
    // level, toward the lane.
    house.lights = {{{0, plinth + 3.4f, 0.5f}, Vec3(1, 0.55f, 0.22f) * 26.0f, 0.4f, {0, -0.5f, 0.866f}, 140}};
    return house.with(wallFraming({width, eaves - plinth}), {0, plinth, 0})
        .with(yardLamp(glow::warm.times(0.7f)), {-2.7f, plinth + 4.4f, 0})
        .with(bareBulb(glow::warm.times(1.4f), 1.6f), {0.4f, plinth + hall.y, -wallThickness - 3.2f});
}

// Stakes and poles run in separate loops with their own spacing. A length of 8 gives four pairs of
// stakes and eight poles, and one of 3 or less gives no poles.
Prop poleFence(float length) {
    return {[=](Shape& shape) {
        platform::Random& random = shape.random();
        const Shape wood = finished(shape, Finish::weathered);
        for (float x = 0.4f; x < length; x += 2.1f) {
            for (float z : {-0.12f, 0.12f}) {
                wood.rod({x, 0, z}, {x + random.spread(0.2f), random.between(2.2f, 2.9f), z * 1.5f}, 0.055f, 4);
            }
        }
        for (float x = 0; x < length - 3; x += 0.7f) {
            // The foot is 3.4 further along than the head, so the last one can pass the given
            // length by up to 0.4.
            wood.rod({x + 3.4f, 0, 0}, {x + random.spread(0.3f), random.between(1.6f, 2), 0}, 0.065f, 4);
        }
    }};
}

Prop farmGate() {
    return {[](Shape& shape) {
        for (const Shape& side : shape.with(flagstone()).sides(3)) {
            side.askew(10, 3).lathe({{0.42f, 0}, {0.34f, 2.3f}, {0, 2.55f}}, 4);
        }
        // The origin is the hinge, just inside the right post. The turn of -75 swings the gate
        // toward +z, and the -3 lets its far end sag.
        const Shape gate = finished(shape, Finish::weathered).at({2.7f, 0.25f, 0.3f}, {0, -75, -3});
        for (float y : {0.15f, 0.65f, 1.15f, 1.65f}) gate.bar({0, y, 0}, {4.6f, y, 0}, {0.07f, 0.2f});
        for (float x : {0.1f, 4.5f}) gate.bar({x, 0, 0.07f}, {x, 1.9f, 0.07f}, {0.2f, 0.08f});
        gate.bar({0.1f, 0.15f, -0.07f}, {4.5f, 1.65f, -0.07f}, {0.07f, 0.18f});
    }};
}

Prop pasture() {
    return {[](Shape& shape) {
        shape.with(deadGrass()).aligned().slab({{-70, -0.1f, -30}, {70, 0, 45}}, face::all & ~face::top);
        shape.with(gravel()).aligned().sheet(1, 20, [](float u, float v) {
            // The lane runs from z = 44 to 4, where the porch steps stand. The fourth power keeps
            // the flare to the house end: it adds 0.2 to the half width midway, and 3 at the
            // steps.
            const float z = 44 - 40 * v, half = 2.3f + 0.35f * std::sin(z * 0.9f + u * 2) + 3 * v * v * v * v;
            return Vec3((2 * u - 1) * half, 0.03f, z);
        });
    }};
}

}  // namespace art::films

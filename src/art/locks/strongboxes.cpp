/*
 * Builds two lockable boxes and the parts of a separate lock. Hollow holds the measures of a box
 * and derives from them the walls to draw, the solids, the light, the hinge and the resting
 * places, so that all of these agree. A carcass function draws from the middle of the back at
 * floor level, while a door function draws from the foot of its hinges; both read their sizes from
 * the same constexpr Hollow. The public functions wrap the drawing functions in props and recipes.
 */
#include "art/locks/strongboxes.h"

#include "art/furniture/joinery.h"
#include "art/locks/ironmongery.h"
#include "art/materials/materials.h"

namespace art::locks {
namespace {

using namespace materials;

/// A box that is open at the front and stands on a base.
struct Hollow {
    Vec3 size;
    float base, wall, shelf;

    // The top of the bottom board, where the mouth begins. For the safe it is 0.4 + 0.22 = 0.62,
    // which makes the mouth 2.1 - 0.44 = 1.66 wide and 2.75 - 0.22 - 0.62 = 1.91 high.
    float floor() const { return base + wall; }
    Vec2 mouth() const { return {size.x - 2 * wall, size.y - wall - floor()}; }

    /// Back, sides, top and bottom.
    std::vector<Bounds> walls() const {
        const float x = size.x / 2, inner = x - wall;
        // Back, top and bottom fit between the sides, and top and bottom start in front of the
        // back, so the five pieces touch without overlapping.
        return {{{-inner, base, 0}, {inner, size.y, wall}},
                {{-x, base, 0}, {-inner, size.y, size.z}},
                {{inner, base, 0}, {x, size.y, size.z}},
                {{-inner, size.y - wall, wall}, {inner, size.y, size.z}},
                {{-inner, base, wall}, {inner, floor(), size.z}}};
    }

    // The shelf's upper face is at height `shelf`. It stops 0.2 behind the front, which clears the
    // safe's door, since that reaches 0.1 inward.
    Bounds shelfBox() const { return {{-mouth().x / 2, shelf - 0.06f, wall}, {mouth().x / 2, shelf, size.z - 0.2f}}; }

    void build(const Shape& outside, const Shape& lining) const {
        for (const Bounds& box : walls()) outside.slab(box);
        lining.slab(shelfBox());
        lining.slab({0, floor() + mouth().y / 2, wall}, {mouth(), 0.02f}, face::back);
        lining.slab({0, floor(), size.z / 2}, {mouth().x, 0.01f, size.z - 0.3f}, face::bottom);
    }

    Strongbox strongbox(std::function<void(Shape&)> carcass, platform::MeshRecipe door, float thickness) const {
        std::vector<Bounds> solids = walls();
        solids.push_back(shelfBox());
        // The walls begin at `base`, so the block under them needs a solid of its own.
        solids.push_back(standing({size.x, base, size.z}, {0, 0, size.z / 2}));
        // Closed up in the bake, the inside would be black when it is opened.
        const PropLight inside{{0, size.y - wall - 0.25f, size.z - 0.35f}, Vec3(0.5f, 0.42f, 0.3f), 0.15f};
        // The hinge is at the left foot of the mouth, in the plane of the front: (-0.83, 0.62,
        // 1.5) for the safe.
        return {{std::move(carcass), size, solids, {inside}},
                std::move(door),
                {-mouth().x / 2, floor(), size.z},
                {mouth(), thickness},
                {{{0, shelf, size.z * 0.52f}},
                 {{0, floor() + 0.01f, (wall + size.z) / 2}, platform::fromEuler({0, 90, 0})}}};
    }
};

constexpr Hollow safeBody{{2.1f, 2.75f, 1.5f}, 0.4f, 0.22f, 1.45f};
constexpr Hollow cabinetBody{{2.5f, 3.9f, 1.35f}, 1.15f, 0.12f, 1.95f};
// Used for the size that strongbox() reports and for the face on which safeDoor() mounts its
// fittings.
constexpr float safeDoorThickness = 0.2f;

Shape safePaint(const Shape& shape) {
    return shape.with(enamel(), rgb(0x48705c));
}

void safeCarcass(Shape& shape) {
    const Vec3 size = safeBody.size;
    safeBody.build(safePaint(shape), shape.with(velvet(), rgb(0x904038)));
    const Shape middle = shape.at({0, 0, size.z / 2});
    mouldedTop(safePaint(middle), {size.x + 0.16f, size.z + 0.12f}, size.y + 0.12f, 0.12f);
    // The feet end at 0.35 and the walls begin at 0.4. This band is 0.14 high about 0.4, so it
    // runs from 0.33 to 0.47 and closes the gap.
    safePaint(middle).box({0, safeBody.base, 0}, {size.x + 0.12f, 0.14f, size.z + 0.1f}, 0.04f);
    for (const Shape& foot : middle.with(iron()).corners(size.x / 2 - 0.2f, size.z / 2 - 0.2f)) {
        foot.lathe({{0.17f, 0}, {0.19f, 0.08f}, {0.1f, 0.18f}, {0.19f, 0.35f}}, 6);
    }
    for (const Shape& side : shape.with(brass()).at({0, 0, size.z}).sides(size.x / 2 - 0.1f)) {
        for (int i = 0; i < 7; ++i) rivet(side, {0, 0.65f + 0.32f * float(i)});
    }
}

void safeDoor(Shape& shape) {
    const Vec2 size = safeBody.mouth();
    const Shape middle = shape.at({size / 2.0f, 0});
    // Being 0.02 smaller than the mouth, the door has a gap of 0.01 all round.
    safePaint(middle).box(Vec3(0), {size - 0.02f, safeDoorThickness}, 0.03f);
    const Shape gold = middle.with(brass()).at({0, 0, safeDoorThickness / 2});
    mitredFrame(gold, size - 0.24f, {{0, 0}, {0.015f, 0.012f}, {0.03f, 0}});
    rivetedPlate(gold.at({0, 0.58f, 0}), {0.75f, 0.22f, 0.02f});
    gold.tube(arc({0, -0.05f, 0.14f}, Vec2(0.3f), 0, 360, 12), 0.03f, 4);
    boss(gold.at({0, -0.05f, 0}), 0.08f, 0.18f, 8);
    // Steps of (306 - 18) / 4 = 72 degrees give five spokes. They reach 0.38 and so stick out past
    // the ring, whose radius is 0.3.
    for (const Vec3 rim : arc({0, -0.05f, 0.14f}, Vec2(0.38f), 18, 306, 4))
        gold.rod({0, -0.05f, 0.14f}, rim, 0.022f, 4);
    boss(gold.at({0.53f, 0.1f, 0}), 0.12f, 0.03f);
    keyholeMark(gold.at({0.53f, 0.1f, 0.03f}), 0.15f);
    // These stand on the door's own origin, the axis it turns on, not on its middle. The upper one
    // starts 0.55 below the top and is 0.35 long, so it ends 0.2 below it, just as the lower one
    // starts 0.2 above the foot.
    for (const float y : {0.2f, size.y - 0.55f}) shape.with(brass()).cylinder({0, y, 0.08f}, 0.07f, 0.35f, 6);
}

void cabinetCarcass(Shape& shape) {
    const Vec3 size = cabinetBody.size;
    const Shape oak = finished(shape, Finish::oak), middle = oak.at({0, 0, size.z / 2});
    cabinetBody.build(oak, shape.with(wool(), rgb(0x4c7850)));
    cornice(middle, {size.x, size.z}, size.y + 0.22f);
    crest(oak.at({0, size.y + 0.22f, size.z - 0.1f}), size.x - 0.2f, 0.4f);
    middle.box({0, cabinetBody.base / 2, 0}, {size.x + 0.08f, cabinetBody.base, size.z + 0.06f}, 0.03f);
    mouldedTop(middle, {size.x + 0.2f, size.z + 0.16f}, cabinetBody.base + 0.04f);
    for (const Shape& side : oak.at({0, 0.58f, size.z + 0.06f}).sides(0.6f)) raisedPanel(side, {0.95f, 0.75f});
    // The rack for the guns that are gone.
    oak.slab({0, 3.15f, 0.2f}, {size.x - 0.24f, 0.14f, 0.12f});
    // Five pegs from x = -0.84 to 0.84, on the front of the rack at 0.2 + 0.12 / 2 = 0.26.
    for (int i = -2; i <= 2; ++i) knob(shape.with(brass()).at({0.42f * float(i), 3.15f, 0.26f}));
}

void cabinetDoor(Shape& shape) {
    const Vec2 size = cabinetBody.mouth();
    const Shape middle = shape.at({size / 2.0f, 0}), bars = middle.with(steel(), rgb(0x606068));
    // The profile is a closed loop, 0.17 wide and from -0.05 to 0.05 deep. That depth has to match
    // the 0.1 that weaponCabinet() passes as the thickness.
    mitredFrame(finished(middle, Finish::oak), size,
                {{0, -0.05f}, {0, 0.05f}, {0.13f, 0.05f}, {0.17f, 0}, {0.17f, -0.05f}, {0, -0.05f}});
    for (int i = -3; i <= 3; ++i) {
        const float x = 0.25f * float(i);
        // The bars end 0.1 inside the door's outline, hidden in the frame.
        bars.rod({x, 0.1f - size.y / 2, 0}, {x, size.y / 2 - 0.1f, 0}, 0.018f, 4);
    }
    for (const float y : {-0.75f, 0.75f}) bars.slab({0, y, 0}, {size.x - 0.3f, 0.06f, 0.04f});
    const Shape lock = middle.with(brass()).at({size.x / 2 - 0.2f, -0.2f, 0});
    rivetedPlate(lock, {0.34f, 0.46f, 0.08f});
    keyholeMark(lock.at({0, 0, 0.08f}), 0.18f);
}

}  // namespace

Strongbox safe() {
    return safeBody.strongbox(safeCarcass, model("locks/safe_door", safeDoor), safeDoorThickness);
}

Strongbox weaponCabinet() {
    return cabinetBody.strongbox(cabinetCarcass, model("locks/weapon_cabinet_door", cabinetDoor), 0.1f);
}

Prop specialLockCase() {
    return {[](Shape& shape) {
        // use() changes `shape` itself, so the boss that follows is of rust too.
        rivetedPlate(shape.use(rust()), {0.95f, 1.1f, 0.1f});
        boss(shape, 0.44f, specialLockFace - 0.02f, 8);
    }};
}

platform::MeshRecipe specialLockWheel() {
    return model("locks/special_wheel", [](Shape& shape) {
        shape.use(glowing(brass(), Vec3(0.1f)));
        for (const float radius : {0.24f, 0.37f}) shape.tube(arc(Vec3(0), Vec2(radius)), 0.018f, 3);
        // Eight spokes, 45 degrees apart. The arc stops at 315 because 360 would lay a ninth upon
        // the first.
        for (const Vec3 tip : arc(Vec3(0), Vec2(0.46f), 0, 315, 7)) shape.tube({Vec3(0), tip}, 0.03f, 3, 0.008f);
        boss(shape, 0.13f, 0.05f, 8);
        keyholeMark(shape.at({0, 0, 0.05f}), 0.16f);
    });
}

platform::MeshRecipe specialLockBar() {
    return model("locks/special_bar", [](Shape& shape) {
        shape.use(steel(), rgb(0x808088)).box({-0.75f, 0, 0}, {2.1f, 0.18f, 0.08f});
        // Nine teeth from x = -1.3 to 0.14. Their feet, at 0.12 - 0.035 = 0.085, sink a little
        // below the bar's top at 0.09, so no slit shows.
        for (int i = 0; i < 9; ++i)
            shape.slab({-1.3f + 0.18f * float(i), 0.12f, 0}, {0.08f, 0.07f, 0.06f}, face::bottom);
    });
}

}  // namespace art::locks

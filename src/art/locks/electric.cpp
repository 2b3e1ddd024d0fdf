/*
 * Builds the wiring, the battery lock, the motor and its lever board out of primitive solids. Each
 * public function returns a prop or mesh recipe whose lambda does the drawing on the Shape it is
 * handed. The fuse box, the slack and the cut ends all start from `cableExit` and `cableEntry`,
 * which is what makes their cables meet.
 */
#include "art/locks/electric.h"

#include "art/locks/ironmongery.h"
#include "art/materials/materials.h"

namespace art::locks {
namespace {

using namespace materials;

constexpr float cableRadius = 0.032f;
// Mirrors `cableExit` below the origin, at (0, -0.55, 0.12). Moving the exit moves both posts and
// both ends of the slack, but not the middle points of the curves.
constexpr Vec3 cableEntry{0, -cableExit.y, cableExit.z};
constexpr Color warningYellow = rgb(0xc8a030);

/// It glows a little, so that it can be followed through the dark.
Shape insulation(const Shape& shape) {
    return shape.with(glowing(plain(), Vec3(0.11f)), rgb(0x3870d8));
}

// The outline is one unit high and half as wide. Only x and y are scaled, so the mark keeps its
// thickness: a height of 0.38 gives 0.38 by 0.19 by 0.012.
void lightningMark(const Shape& shape, float height) {
    shape.scaled({height, height, 1})
        .extrude({{-0.15f, 0.5f}, {0.25f, -0.08f}, {0.03f, -0.08f}, {0.15f, -0.5f}, {-0.25f, 0.1f}, {-0.03f, 0.1f}},
                 0.012f, face::back);
}

void hazardStripes(const Shape& shape, float width) {
    for (float x = -width / 2; x < width / 2 - 0.14f; x += 0.16f) {
        shape.tinted(0.03f).polygon({{x, 0, 0}, {x + 0.08f, 0, 0}, {x + 0.15f, 0.12f, 0}, {x + 0.07f, 0.12f, 0}});
    }
}

}  // namespace

// `through` must hold at least one point. The lambda keeps its own copy of it.
Prop blueCable(const Path& through) {
    return {[through](Shape& shape) {
        Path slack{through.front()};
        for (std::size_t i = 1; i < through.size(); ++i) {
            const Vec3 from = through[i - 1], to = through[i], run = to - from;
            // A level run hangs by 7% of its length, while an upright one only drifts sideways by
            // 2%. A run of 2 along x drops 0.14 at its middle and 0.098 at a fifth from either
            // end.
            const Vec3 sag{0.02f * run.y, -0.07f * std::abs(run.x), 0};
            slack.insert(slack.end(), {glm::mix(from, to, 0.2f) + 0.7f * sag, glm::mix(from, to, 0.5f) + sag,
                                       glm::mix(from, to, 0.8f) + 0.7f * sag, to});
            // The boss starts at the wall and ends 0.07 in front of the cable, so it swallows the
            // bend. The first point gets none.
            boss(shape.with(porcelain()).at({to.x, to.y, 0}), 0.075f, to.z + 0.07f, 6);
        }
        insulation(shape).tube(slack, cableRadius, 5);
    }};
}

Prop fuseBox() {
    return {[](Shape& shape) {
        shape.with(greyWood()).box({0, -0.25f, 0.04f}, {0.8f, 2.1f, 0.08f}, 0.02f, face::back);
        for (const Vec3 post : {cableExit, cableEntry}) {
            boss(shape.with(porcelain()).at({0, post.y, 0}), 0.1f, post.z + 0.09f, 8);
        }
        const Shape box = shape.with(enamel(), rgb(0x8890a0)).at({0, -0.95f, 0});
        rivetedPlate(box, {0.62f, 0.56f, 0.26f});
        lightningMark(box.with(enamel(), warningYellow).at({0, 0, 0.26f}), 0.38f);
        // The top of the box is at y = -0.67, so the cable, which ends at -0.75, runs 0.08 into
        // it.
        insulation(shape).rod(cableEntry, cableEntry - Vec3(0, 0.2f, 0), cableRadius, 5);
    }};
}

platform::MeshRecipe cableSlack() {
    return model("locks/cable_slack", [](Shape& shape) {
        insulation(shape).tube(
            curve({cableExit, {0.14f, 0.25f, 0.24f}, {-0.1f, -0.1f, 0.3f}, {-0.14f, -0.35f, 0.22f}, cableEntry}),
            cableRadius * 1.2f, 6);
    });
}

platform::MeshRecipe cutCableEnds() {
    return model("locks/cut_cable", [](Shape& shape) {
        const Path ends[] = {{cableExit, {0.1f, 0.38f, 0.22f}, {0.22f, 0.16f, 0.24f}},
                             {cableEntry, {-0.12f, -0.38f, 0.24f}, {-0.3f, -0.42f, 0.3f}}};
        for (const Path& end : ends) {
            insulation(shape).tube(curve(end), cableRadius * 1.2f, 6);
            // Aims the strands straight on from the cut, by repeating the last step of the path:
            // the first end goes from (0.22, 0.16, 0.24) toward (0.34, -0.06, 0.26). They begin
            // 0.02 behind the cut, so that no gap shows.
            const Shape copper = insulation(shape).with(brass(), rgb(0xffa070)).aimed(end[2], 2.0f * end[2] - end[1]);
            for (const float x : {-0.05f, 0.0f, 0.06f}) copper.rod({0, -0.02f, 0}, {x, 0.12f, x * x * 9}, 0.012f, 3);
        }
    });
}

platform::MeshRecipe batteryLock() {
    return model("locks/battery_lock", [](Shape& shape) {
        const Shape paint = shape.with(enamel(), rgb(0x7c9c88));
        rivetedPlate(paint, {Vec2(batteryLockSize), 0.14f});
        paint.rod({0.4f, 0.3f, 0.06f}, {0.8f, 0.3f, 0.06f}, 0.08f, 6);
        const Shape cradle = paint.at({batteryCradle.x, batteryCradle.y, 0.14f});
        cradle.tinted(0.04f).slab({0, 0.3f, 0}, {0.42f, 0.6f, 0.02f}, face::back);
        const Shape contact = cradle.with(brass());
        // The lower contact ends at the cradle's y = 0, where the battery stands, and the upper
        // one begins at 0.58.
        for (const float y : {-0.02f, 0.6f}) contact.box({0, y, 0.12f}, {0.36f, 0.04f, 0.24f}, 0.01f, face::back);
        const Shape mark = cradle.with(enamel());
        for (const float y : {0.74f, -0.11f}) mark.slab({0, y, 0}, {0.15f, 0.035f, 0.02f}, face::back);
        // Crosses the upper bar to make a plus. It is a little thicker, so that the two fronts
        // don't share a plane.
        mark.slab({0, 0.74f, 0}, {0.035f, 0.15f, 0.022f}, face::back);
        lightningMark(mark.tinted(warningYellow).at({0, 0.3f, 0.012f}), 0.34f);
        // `batterySwitch` is given from the lock's origin, but `contact` is already moved to the
        // cradle, so that offset is taken off again. The boss then starts on the plate's front, at
        // z = 0.14.
        boss(contact.at(batterySwitch - Vec3(batteryCradle.x, batteryCradle.y, 0.16f)), 0.08f, 0.06f, 8);
        boss(paint.tinted(0.1f).at(batteryPilot), 0.085f, 0.02f, 8);
    });
}

platform::MeshRecipe lockBolt() {
    return model("locks/bolt", [](Shape& shape) {
        shape.with(steel()).box({0.35f, 0, 0}, {0.7f, 0.15f, 0.12f}, 0.03f);
    });
}

platform::MeshRecipe lockMotor() {
    return model("locks/motor", [](Shape& shape) {
        const Shape paint = shape.with(enamel(), warningYellow);
        rivetedPlate(paint, {Vec2(motorSize), 0.16f});
        hazardStripes(paint.at({0, -0.28f, 0.164f}), motorSize.x - 0.1f);
        // The turn lays the drum's y axis along +x. It ends at x = 0.1, clear of `motorPilot` at
        // 0.24.
        const Shape drum = shape.with(steel(), rgb(0x707078)).at({-0.36f, 0.04f, 0.2f}, {0, 0, -90});
        drum.cylinder(Vec3(0), 0.13f, 0.46f);
        for (const float y : {0.06f, 0.16f, 0.26f, 0.36f}) drum.cylinder({0, y, 0}, 0.16f, 0.035f);
        paint.tube(curve({{-0.3f, 0.3f, 0.06f}, {-0.15f, 0.55f, 0.05f}, {0.3f, 0.5f, 0.05f}, {0.75f, 0.62f, 0.05f}}),
                   0.03f, 4);
    });
}

Prop leverBoard() {
    return {[](Shape& shape) {
        const Shape paint = shape.with(enamel(), warningYellow);
        rivetedPlate(paint, {1, 1.15f, 0.08f});
        hazardStripes(paint.at({0, -0.52f, 0.084f}), 0.8f);
        lightningMark(paint.tinted(0.03f).at({-0.3f, 0.3f, 0.08f}), 0.3f);
        boss(paint.tinted(0.03f).at(leverPilot), 0.085f, 0.02f, 8);
        paint.tinted(0.03f).slab({0, leverPivot.y, 0.08f}, {0.12f, 0.6f, 0.02f}, face::back);
        shape.with(iron()).at(leverPivot).rod({-0.14f, 0, 0}, {0.14f, 0, 0}, 0.09f, 8, true);
        paint.rod({0, 0.55f, 0.04f}, {0, 0.7f, 0.04f}, 0.03f, 4);
    }};
}

platform::MeshRecipe switchHandle() {
    return model("locks/switch_handle", [](Shape& shape) {
        shape.with(steel()).rod(Vec3(0), {0, 0.42f, 0}, 0.035f, 6);
        shape.with(glowing(plain(), Vec3(0.12f)), rgb(0xc02818)).ellipsoid({0, 0.45f, 0}, Vec3(0.09f));
    });
}

// Its radius of 0.07 leaves a dark rim of 0.015 on the bosses drawn at `batteryPilot` and
// `leverPilot`.
platform::MeshRecipe pilotLamp(bool open) {
    return model(open ? "locks/pilot_green" : "locks/pilot_red",
                 [open](Shape& shape) { boss(lit(shape, open ? openGreen : lockedRed), 0.07f, 0.07f, 8); });
}

}  // namespace art::locks

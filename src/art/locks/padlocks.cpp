/*
 * Builds three padlocks, each a mesh recipe with a collision hull, and the eye bolt for a chain.
 * The bodies are centred at `middle`, below the origin where the shackle hangs. `hullOf` gives
 * each hull the same lower part, and only the upper corners differ.
 */
#include "art/locks/padlocks.h"

#include "art/locks/ironmongery.h"
#include "art/materials/materials.h"

namespace art::locks {
namespace {

using namespace materials;

constexpr float halfThickness = 0.06f, middle = -0.4f;

// Makes nine points: the tip, and four pairs for the left and right, back and front. `corner` is
// the upper right one, and is mirrored. The lower part must still enclose the bodies, of which the
// brass one reaches down to y = -0.64.
Path hullOf(Vec2 corner) {
    Path hull{{0, -0.7f, -halfThickness}};
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {-halfThickness, halfThickness}) {
            hull.emplace_back(side * corner.x, corner.y, z);
            hull.emplace_back(side * 0.3f, -0.55f, z);
        }
    }
    return hull;
}

void shackle(const Shape& shape) {
    // The arc's top is at the origin. It runs from +x to -x, so the right leg goes in at the front
    // of the path and the left one at its end.
    Path bow = arc({0, -0.12f, 0}, Vec2(0.12f), 0, 180, 6);
    bow.insert(bow.begin(), {0.12f, -0.3f, 0});
    bow.emplace_back(-0.12f, -0.3f, 0);
    shape.with(steel()).tube(bow, 0.032f, 5);
}

}  // namespace

Padlock brassPadlock() {
    const auto build = [](Shape& shape) {
        shackle(shape);
        const Shape body = shape.with(glowing(brass(), Vec3(0.12f))).at({0, middle, 0});
        boss(body, 0.24f, halfThickness, 12);
        // A boss is open behind, so two stand back to back to close the body.
        boss(body.turned({0, 180, 0}), 0.24f, halfThickness, 12);
        const Shape front = body.at({0, 0, halfThickness});
        keyholeMark(front, 0.18f);
        for (const Vec3 point : arc(Vec3(0), Vec2(0.16f), 30, 330, 5)) rivet(front.tinted(0.6f), Vec2(point), 0.02f);
    };
    return {model("locks/brass_padlock", build), hullOf({0.26f, 0.05f})};
}

Padlock codePadlock() {
    const auto build = [](Shape& shape) {
        chain(shape.with(steel()), {0, -0.03f, 0}, {-0.42f, 0.12f, 0.02f}, 0.02f);
        chain(shape.with(steel()), {0, -0.03f, 0}, {0.36f, 0.12f, -0.12f}, 0.02f);
        const Shape body = shape.with(glowing(plain(), Vec3(0.1f))).at({0, middle, 0});
        body.tinted(rgb(0xb82820)).box(Vec3(0), {0.52f, 0.36f, 2 * halfThickness}, 0.03f);
        body.tinted(0.03f).slab({0, 0, halfThickness}, {0.44f, 0.22f, 0.01f}, face::back);
        for (int i = 0; i < 4; ++i) {
            const Shape wheel = body.at({0.105f * (float(i) - 1.5f), 0, 0.01f});
            wheel.rod({-0.04f, 0, 0}, {0.04f, 0, 0}, 0.1f, 8, true);
            const Path digits[] = {{{0.02f, 0.035f, 0}, {-0.02f, 0.035f, 0}, {0.01f, -0.035f, 0}},
                                   arc(Vec3(0), {0.02f, 0.035f}, 0, 360, 6)};
            // The index runs 0, 1, 0, 0, so only the second wheel shows the ring. At 0.1 the
            // strokes lie on the wheel's front.
            wheel.tinted(0.02f).at({0, 0, 0.1f}).tube(digits[i % 3 % 2], 0.008f, 3);
        }
    };
    return {model("locks/code_padlock", build), hullOf({0.32f, 0.08f})};
}

platform::MeshRecipe codeShackle() {
    return model("locks/code_shackle", shackle);
}

Padlock heartPadlock() {
    const auto build = [](Shape& shape) {
        shackle(shape);
        for (const Shape& side : shape.with(steel()).sides()) chain(side, {0, -0.03f, 0}, chainEnd, 0.05f);
        // The right half from top to bottom, without the two points on the middle line. Walking it
        // backward with x negated closes the loop, with neither of those points doubled.
        const Outline half{{0.07f, 0.19f}, {0.17f, 0.2f}, {0.25f, 0.13f}, {0.26f, 0.01f}, {0.17f, -0.13f}};
        Outline heart{{0, 0.12f}};
        heart.insert(heart.end(), half.begin(), half.end());
        heart.emplace_back(0, -0.28f);
        for (auto point = half.rbegin(); point != half.rend(); ++point) heart.emplace_back(-point->x, point->y);
        const Shape body = shape.with(glowing(enamel(), Vec3(0.12f)), rgb(0xe87898)).at({0, middle, 0});
        body.extrude(heart, 2 * halfThickness);
        keyholeMark(body.at({0, -0.03f, halfThickness}), 0.16f);
    };
    // The upper corners are the chain's ends, so the hull takes in both chains and is 2.6 wide.
    return {model("locks/heart_padlock", build), hullOf(Vec2(chainEnd))};
}

Prop eyeBolt() {
    return {[](Shape& shape) {
        rivetedPlate(shape.use(iron()), {0.22f, 0.28f, 0.1f});
        // The turn brings the ring's centre to z = 0.15. It reaches back to 0.08, inside the
        // plate, whose front is at 0.1.
        shape.turned({0, 90, 0}).tube(arc({-0.15f, 0, 0}, Vec2(0.07f), 0, 360, 6), 0.02f, 4);
    }};
}

}  // namespace art::locks

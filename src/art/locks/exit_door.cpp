/*
 * Builds the front door, its lamp glass, and the planks and bar that go across it. `exitDoor`
 * works in two frames: `door`, with its origin on the wall, and `leaf`, which is `leafFace` behind
 * it. The helpers draw about the frame they are given, so each must get the right one. Sizes and
 * depths come from the header's constants, and pieces drawn apart, such as the bar and the lamp
 * glass, fit only while both sides keep to them.
 */
#include "art/locks/exit_door.h"

#include <fmt/format.h>

#include "art/furniture/clutter.h"
#include "art/furniture/joinery.h"
#include "art/locks/ironmongery.h"
#include "art/materials/materials.h"

namespace art::locks {
namespace {

using namespace materials;

// The posts stand at x = 1.91 to either side and overlap the leaf's edge by 0.02, so that no crack
// shows between them.
constexpr float postWidth = 0.86f, postMiddle = (leafSize.x + postWidth) / 2 - 0.02f;

Shape blackIron(const Shape& shape) {
    return shape.with(steel(), rgb(0x55555c));
}

void boards(const Shape& leaf) {
    constexpr int count = 7;
    constexpr float width = leafSize.x / count;
    const Shape oak = leaf.with(paleWood(), rgb(0x80584a)).varied(0.4f);
    for (int i = 0; i < count; ++i) {
        // Centres each board in its seventh of the leaf: the first lies at -1.286 and the last at
        // 1.286. Their fronts are at the leaf's z = 0, on which the ironwork is laid.
        const float x = (float(i) + 0.5f) * width - leafSize.x / 2;
        oak.box({x, leafSize.y / 2, -0.1f}, {width, leafSize.y, 0.2f}, 0.03f, face::back | face::top | face::bottom);
    }
    blackIron(leaf).slab({0, 0.17f, 0.01f}, {leafSize.x, 0.34f, 0.02f}, face::back);
    for (int i = -4; i <= 4; ++i) rivet(leaf.with(steel()).at({0, 0, 0.02f}), {0.32f * float(i), 0.24f});
}

/// Others have got this far.
void marks(const Shape& leaf) {
    leaf.at({0.7f, 2.95f, 0}).add(wallStain(Stain::clawMarks, {1.4f, 1.3f}));
    leaf.at({-0.85f, 3.05f, 0}).add(wallStain(Stain::handprints, {1.2f, 1.2f}));
    leaf.at({0.1f, 1.15f, 0}, {0, 0, 12}).add(wallStain(Stain::clawMarks, {1.8f, 1.4f}));
}

/// It tapers from the hinge to a spear's point, with a curl to either side.
void strapHinge(const Shape& strap) {
    // The strap's origin is on the middle line of the leaf. It begins at x = 1.5, the hinged edge,
    // so a change of `leafSize.x` has to be carried into these numbers by hand.
    const Shape metal = blackIron(strap);
    metal.extrude({{1.5f, -0.14f},
                   {1.5f, 0.14f},
                   {-0.6f, 0.06f},
                   {-0.75f, 0.16f},
                   {-1.15f, 0},
                   {-0.75f, -0.16f},
                   {-0.6f, -0.06f}},
                  0.06f, face::back);
    metal.cylinder({1.43f, -0.22f, 0.04f}, 0.07f, 0.44f, 6);
    // A scale of -1 in y mirrors the upper curl into the lower one.
    for (const float up : {1.0f, -1.0f}) {
        metal.scaled({1, up, 1})
            .tube(
                curve({{1.15f, 0.1f, 0}, {0.85f, 0.36f, 0}, {0.6f, 0.36f, 0}, {0.62f, 0.2f, 0}, {0.74f, 0.24f, 0}}, 2),
                0.04f, 4, 0.02f);
    }
    // The extrusion is centred on z = 0, so half its thickness of 0.06 brings the rivets to its
    // front. They run from x = 1.15 to -0.75, just where the barbs are.
    for (int i = 0; i < 6; ++i) rivet(strap.with(steel()).at({0, 0, 0.03f}), {1.15f - 0.38f * float(i), 0}, 0.045f);
}

/// The night outside, behind three bars.
void spyHole(const Shape& hole) {
    lit(hole, rgb(0x7c9cd8)).slab({0, 0, 0.005f}, {0.62f, 0.36f, 0.01f}, face::back);
    // The profile is 0.08 wide, which leaves an opening of 0.62 by 0.36, the size of the lit pane.
    // The bars reach 0.02 past it at top and bottom, so their ends are lost in the frame.
    mitredFrame(blackIron(hole), {0.78f, 0.52f}, {{0, 0}, {0, 0.06f}, {0.08f, 0.06f}, {0.08f, 0}});
    for (const float x : {-0.16f, 0.0f, 0.16f}) blackIron(hole).rod({x, -0.2f, 0.04f}, {x, 0.2f, 0.04f}, 0.022f, 4);
}

void lockCase(const Shape& lock) {
    // With the keyhole as the origin, the case runs from 0.86 on its left to 0.34 on its right. On
    // the door its left edge is at x = -1.48, where the post begins.
    rivetedPlate(blackIron(lock).at({-0.26f, 0, 0}), {1.2f, 0.6f, 0.1f});
    const Shape shield = lock.with(brass()).at({0, 0, 0.11f});
    shield.extrude({{0, -0.27f}, {0.17f, -0.08f}, {0.19f, 0.2f}, {0, 0.26f}, {-0.19f, 0.2f}, {-0.17f, -0.08f}}, 0.03f,
                   face::back);
    keyholeMark(shield.at({0, 0.02f, 0.015f}), 0.26f);
    boss(shield.at({-0.52f, 0.1f, -0.01f}), 0.08f, 0.08f, 8);
    // The ring's top passes through the boss above, so that it seems to hang from it.
    shield.tube(arc({-0.52f, -0.04f, 0.05f}, Vec2(0.15f), 0, 360, 10), 0.026f, 4);
}

void barBrackets(const Shape& door) {
    // The bar, laid at `barRest`, fills z = 0.05 to 0.17 in this frame. That fits between the
    // plate's front at 0.03 and the lip's back at 0.185.
    for (const Shape& side : blackIron(door).at({0, barRest.y, leafFace}).sides(1.2f)) {
        rivetedPlate(side, {0.26f, 0.5f, 0.03f});
        side.slab({0, 0.15f, 0.1f}, {0.14f, 0.04f, 0.2f});
        side.slab({0, 0.05f, 0.2f}, {0.14f, 0.24f, 0.03f});
    }
}

void post(const Shape& foot) {
    const Shape wood = finished(foot, Finish::walnut);
    // The shaft is set back by 0.03, so that the reeds, whose fronts are at 0.19 + 0.05, end flush
    // with the foot and the cap at `postFace`.
    wood.box({0, leafSize.y / 2, postFace / 2 - 0.03f}, {postWidth, leafSize.y, postFace}, 0.02f, face::back);
    for (const float x : {-0.24f, 0.0f, 0.24f}) {
        wood.tinted(1.2f).rod({x, 0.7f, postFace - 0.05f}, {x, 4.1f, postFace - 0.05f}, 0.05f, 4);
    }
    wood.box({0, 0.33f, postFace / 2}, {postWidth + 0.08f, 0.66f, postFace}, 0.03f, face::back | face::bottom);
    wood.box({0, 4.26f, postFace / 2}, {postWidth + 0.08f, 0.3f, postFace}, 0.03f, face::back);
}

void lintel(const Shape& door) {
    constexpr float width = 2 * postMiddle + postWidth + 0.1f;
    const Shape wood = finished(door, Finish::walnut);
    // Its lower edge, at 4.39, just covers the top of the leaf at 4.4. Its front is at 0.28, the z
    // of `lampSocket`.
    wood.box({0, 4.7f, 0.14f}, {width, 0.62f, 0.28f}, 0.02f, face::back);
    wood.box({0, 5.1f, 0.22f}, {width + 0.3f, 0.12f, 0.44f}, 0.03f, face::back);
    for (int i = -8; i <= 8; ++i) {
        wood.slab({0.28f * float(i), 5, 0.32f}, {0.14f, 0.1f, 0.1f}, face::back | face::top);
    }
    // Hung points down, so that the luck has run out.
    door.with(steel()).tube(arc({0, 4.68f, 0.29f}, {0.15f, 0.19f}, -50, 230, 8), 0.035f, 4);
    for (const Shape& socket : door.at({0, lampSocket.y, lampSocket.z}).sides(lampSocket.x)) {
        boss(socket.with(brass()), 0.25f, 0.05f);
        // Two half hoops cross over each lamp. The turn about x stands a hoop out from the wall,
        // and the roll about z then sets it aslant, so their order matters. At 0.22 wide and 0.27
        // deep, they clear the glass of `doorLampGlass`, which is 0.19 by 0.25.
        for (const float roll : {45.0f, -45.0f}) {
            blackIron(socket)
                .turned({0, 0, roll})
                .turned({90, 0, 0})
                .tube(arc(Vec3(0), {0.22f, 0.27f}, 0, 180, 6), 0.012f, 3);
        }
    }
}

}  // namespace

Prop exitDoor() {
    const auto build = [](Shape& door) {
        const Shape leaf = door.at({0, 0, leafFace});
        boards(leaf);
        marks(leaf);
        for (const float y : {0.88f, 3.85f}) strapHinge(leaf.at({0, y, 0}));
        spyHole(leaf.at({0, 2.82f, 0}));
        // `keyhole` and `barRest` already include `leafFace`, so these two are given `door`. With
        // `leaf` they would sink in twice as deep.
        lockCase(door.at(keyhole));
        barBrackets(door);
        for (const Shape& foot : door.sides(postMiddle)) post(foot);
        lintel(door);
    };
    const auto postAt = [](float x) { return standing({postWidth, leafSize.y, postFace}, {x, 0, postFace / 2}); };
    // The light shines down and back at 45 degrees from 2.4 in front of the wall. It meets the
    // leaf at y = 2.08, close to the keyhole at 2.12.
    const PropLight inspection{
        {0, 4.6f, 2.4f}, Vec3(1, 0.78f, 0.56f) * 7.0f, 0.3f, glm::normalize(Vec3(0, -0.7f, -0.7f)), 130};
    return {build, {leafSize, postFace}, {postAt(postMiddle), postAt(-postMiddle)}, {inspection}};
}

platform::MeshRecipe doorLampGlass() {
    return model("locks/door_lamp", [](Shape& shape) {
        // The glass starts at 0.04, just inside the brass socket, which is 0.05 deep.
        shape.with(tinted(glowing(plain(), Vec3(0.8f)), lockedRed))
            .turned({90, 0, 0})
            .lathe({{0.19f, 0.04f}, {0.18f, 0.14f}, {0.11f, 0.22f}, {0, 0.25f}}, 10);
    });
}

// `number` goes into the name alone. The outline is the same for each plank.
platform::MeshRecipe doorPlank(int number) {
    return model(fmt::format("locks/door_plank_{}", number), [](Shape& shape) {
        const float x = plankSize.x / 2, y = plankSize.y / 2;
        shape.with(greyWood(), rgb(0xfff0d8))
            .varied(0.25f)
            .extrude({{-x + 0.1f, -y},
                      {x, -y},
                      {x - 0.03f, y},
                      {0.4f, y},
                      {0.1f, y - 0.04f},
                      {-0.3f, y},
                      {-x, y},
                      {-x + 0.16f, 0.05f},
                      {-x + 0.02f, -0.02f}},
                     plankSize.z);
        // Mirrors the nails to x = 1.85 on either side. The tube is a nail that stands out of the
        // wood and is bent over.
        for (const Shape& end : shape.with(iron()).at({0, 0, plankSize.z / 2}).sides(x - 0.3f)) {
            rivet(end, {0.08f, 0.08f}, 0.045f);
            rivet(end, {-0.02f, -0.09f}, 0.045f);
            end.tube({{-0.2f, 0, 0}, {-0.2f, 0.01f, 0.07f}, {-0.27f, 0.08f, 0.09f}}, 0.014f, 3);
        }
    });
}

platform::MeshRecipe doorBar() {
    return model("locks/door_bar", [](Shape& shape) {
        const Shape metal = shape.with(steel(), rgb(0x9c948c));
        metal.box(Vec3(0), barSize, 0.025f);
        const Shape front = metal.at({0, 0, barSize.z / 2});
        for (const Shape& side : front.sides()) {
            for (const float x : {0.45f, 0.85f}) rivet(side, {x, 0}, 0.05f);
        }
        rivetedPlate(front.tinted(0.55f), {0.36f, 0.34f, 0.025f});
        // The turn swings the ring's x onto -z, so its centre comes out 0.05 in front of the bar
        // and its back is buried.
        front.turned({0, 90, 0}).tube(arc({-0.05f, -0.04f, 0}, Vec2(0.08f), 0, 360, 6), 0.022f, 4);
    });
}

}  // namespace art::locks

/*
 * Assembles whole cabinets from a carcass and the leaves and drawers that open in it. The makers
 * follow one pattern: fix the measures, describe the case, add trim and any further solids, then
 * hang leaves or fit drawers whose places come from the same measures. Trim only draws, so
 * whatever it adds that must stop a body or a ray needs its own box in the carcass's solids.
 * Cabinet::fixed works the other way and merges the finished parts into one prop that no longer
 * moves.
 */
#include "art/furniture/cabinets.h"

#include "art/furniture/cabinet_parts.h"
#include "art/furniture/clutter.h"

namespace art {

namespace {

/// Feet cut from the skirts of a carcass.
void bracketFeet(const Shape& wood, Vec2 size, float height) {
    // The front board is 0.05 wider than the case and the side boards are 0.05 shorter than its
    // depth, so the corners are covered from the front.
    scallopedBoard(wood.at({0, 0, size.y / 2}), size.x + 0.05f, height);
    for (const Shape& side : wood.sides(size.x / 2)) scallopedBoard(side.turned({0, 90, 0}), size.y - 0.05f, height);
}

/// A front that looks as if it opened.
void falseFront(const Shape& wood, Vec2 size) {
    // The frame is 0.1 wide, so the panel inside is 0.2 smaller in both directions.
    mitredFrame(wood, size, {{0, 0}, {0, 0.05f}, {0.1f, 0.05f}});
    raisedPanel(wood.at({0, 0, 0.05f}), size - 0.2f);
}

}  // namespace

Prop Cabinet::fixed(float ajar) const {
    Prop whole = carcass;
    // One box round the carcass replaces its separate boards, as nothing can reach inside any
    // more. The leaves and drawers join as passable props and add nothing to it, however far they
    // stand open.
    whole.solids = {Bounds()};
    for (const Bounds& solid : carcass.solids) whole.solids[0].add(solid);
    // Seeded with the number of parts, so that the same cabinet comes out the same each time.
    // Leaves draw their numbers before drawers, and changing that order changes the look of
    // existing ones.
    platform::Random random(leaves.size() + drawers.size());
    for (const auto* parts : {&leaves, &drawers}) {
        for (const MovingPart& part : *parts) {
            // A part opens by between 0.2 and 1 of `ajar`, and 0 leaves them all shut. Turning
            // about y is enough, because leaves swing on upright hinges and drawers only slide.
            const platform::Pose pose = part.opened(ajar * random.between(0.2f, 1));
            whole = whole.with(part.prop.passable(), pose.position, platform::toEuler(pose.rotation).y);
        }
    }
    return whole;
}

Cabinet chestOfDrawers(const ChestOfDrawers& chest) {
    constexpr float feet = 0.3f, pitch = 0.44f, depth = 1;
    const float width = chest.width, top = feet + pitch * float(chest.drawers);
    // The case starts a board's thickness below `feet`, so that the upper face of its floor is at
    // 0.3, where the lowest drawer stands.
    Carcass body{{{-width / 2, feet - boardThickness, -depth / 2}, {width / 2, top + 0.02f, depth / 2}}};
    for (int i = 1; i < chest.drawers; ++i) body.shelves.push_back(feet + pitch * float(i));
    Cabinet cabinet{body.prop(chest.finish, top + 0.08f, [=](const Shape& wood) {
        bracketFeet(wood, {width, depth}, feet);
        mouldedTop(wood, {width + 0.16f, depth + 0.2f}, top + 0.08f);
        crest(wood.at({0, top + 0.08f, -depth / 2}), width, 0.24f);
    })};
    // From the top down, so the first drawer in the list is the uppermost. A pitch of 0.44 holds a
    // drawer of 0.39 and a shelf of 0.05: the lowest fills 0.3 to 0.69 and the next stands on the
    // shelf at 0.74. The 0.14 off the width is two side boards and 0.01 of play on either side.
    for (int i = chest.drawers - 1; i >= 0; --i) {
        const Vec3 place{0, feet + pitch * float(i), depth / 2};
        cabinet.drawers.push_back(drawer(place, {width - 0.14f, pitch - 0.05f, depth - 0.1f}, chest.finish));
    }
    return cabinet;
}

Cabinet bedsideTable(Finish finish) {
    constexpr float width = 0.85f, depth = 0.75f, top = 1.2f, under = 0.8f;
    const Carcass body{{{-width / 2, under - boardThickness, -depth / 2}, {width / 2, top - 0.04f, depth / 2}}};
    // The lambda captures nothing and can still use these measures because they are constexpr; one
    // that becomes a run-time value has to be captured.
    Cabinet cabinet{body.prop(finish, top, [](const Shape& wood) {
        for (const Shape& corner : wood.corners(0.35f, 0.3f)) turnedLeg(corner, under - boardThickness, 0.06f, 0);
        wood.slab({0, 0.24f, 0}, {0.72f, 0.04f, 0.62f});
        mouldedTop(wood, {width + 0.12f, depth + 0.16f}, top, 0.06f);
    })};
    // Closes the space between the legs down to the floor, though only legs and a low shelf are
    // drawn there.
    cabinet.carcass.solids.push_back(standing({width, under - boardThickness, depth}));
    cabinet.drawers = {drawer({0, under, depth / 2}, {width - 0.14f, 0.3f, depth - 0.1f}, finish)};
    return cabinet;
}

Cabinet desk(Finish finish) {
    constexpr float top = 1.3f, under = 0.88f, depth = 1.24f, pedestal = 0.9f, middle = 0.96f;
    // The desk starts as a bare top with its own drawing and solid, and the pedestals are added to
    // it below. They reach from 0.51 to 1.41 on either side, which leaves a kneehole 1.02 wide
    // that no solid blocks; the board drawn across it under the top has none.
    Cabinet cabinet{{.size = {3, top, 1.4f}}};
    cabinet.carcass.build = [=](Shape& shape) {
        const Shape wood = finished(shape, finish);
        mouldedTop(wood, {3, 1.4f}, top);
        wood.slab({0, 1.13f, 0}, {2 * middle - pedestal, 0.18f, depth - 0.1f}, face::top | face::left | face::right);
        wood.tinted(Color(0.45f, 0.7f, 0.55f, 1)).slab({0, top + 0.004f, 0.08f}, {1.5f, 0.008f, 0.9f}, face::bottom);
    };
    cabinet.carcass.solids = {{{-1.5f, top - 0.08f, -0.7f}, {1.5f, top, 0.7f}}};
    const Carcass body{{{-pedestal / 2, under - boardThickness, -depth / 2}, {pedestal / 2, top - 0.06f, depth / 2}}};
    Prop side = body.prop(finish, top, [](const Shape& wood) {
        wood.slab(standing({pedestal, under - boardThickness, depth}), face::top | face::bottom);
        wood.moulding({{0.04f, 0}, {0.04f, 0.12f}, {0, 0.16f}}, rectangle(pedestal, depth));
        falseFront(wood.at({0, 0.51f, depth / 2}), {pedestal - 0.14f, 0.62f});
    });
    // Below the drawer a pedestal is one block with a false front, so a single box from the floor
    // up to 0.82 stands for it.
    side.solids.push_back(standing({pedestal, under - boardThickness, depth}));
    // The +x side comes first, so its drawer is the first in the list. The same prop serves both
    // sides.
    for (const float x : {middle, -middle}) {
        cabinet.carcass = cabinet.carcass.with(side, {x, 0, 0});
        cabinet.drawers.push_back(drawer({x, under, depth / 2}, {pedestal - 0.14f, 0.3f, depth - 0.1f}, finish));
    }
    return cabinet;
}

Cabinet wardrobe(const Wardrobe& wardrobe) {
    constexpr float depth = 1.5f, floor = 0.2f, top = 3.9f, opening = 3.36f, stile = 0.16f;
    const float width = wardrobe.leaves == 1 ? 1.9f : 2.8f;
    // The floor board is 0.2 thick and reaches down to the ground, which makes the plinth and the
    // bottom of the wardrobe one solid.
    const Carcass body{{{-width / 2, 0, -depth / 2}, {width / 2, 3.68f, depth / 2}}, floor};
    Cabinet cabinet{body.prop(wardrobe.finish, top, [=](const Shape& wood) {
        cornice(wood, {width, depth + 0.08f}, top, 0.28f);
        crest(wood.at({0, top, depth / 2}), width, 0.34f);
        wood.moulding({{0.06f, 0}, {0.06f, 0.14f}, {0, floor}}, rectangle(width, depth));
        wood.slab({0, 3.6f, depth / 2 + 0.02f}, {width - 2 * stile, 0.08f, 0.04f});
        for (const Shape& side : wood.sides(width / 2)) {
            side.slab({-stile / 2, 1.9f, depth / 2 + 0.02f}, {stile, 3.48f, 0.04f}, face::top | face::bottom);
            falseFront(side.at({0, 1.9f, 0}, {0, 90, 0}).scaled({1, 1, 0.6f}), {depth, 3.4f});
        }
        wood.rod({-width / 2, 3.35f, -0.1f}, {width / 2, 3.35f, -0.1f}, 0.03f);
        for (const float x : {0.25f, 0.42f}) {
            wood.at({width / 2 - x, 3.36f, -0.1f})
                .askew(12)
                .tube({{0, -0.34f, -0.38f}, {0, -0.18f, 0}, {0, -0.34f, 0.38f}}, 0.022f, 4);
            wood.rod({width / 2 - x, 3.18f, -0.1f}, {width / 2 - x, 3.36f, -0.1f}, 0.01f, 3);
        }
    })};
    // The face frame round the leaf is solid too, or a ray could slip past the leaf's edge.
    constexpr float frameBack = depth / 2 - 0.02f, frameFront = depth / 2 + 0.04f, frameTop = 3.64f;
    cabinet.carcass.solids.push_back({{-width / 2, floor, frameBack}, {stile - width / 2, frameTop, frameFront}});
    cabinet.carcass.solids.push_back({{width / 2 - stile, floor, frameBack}, {width / 2, frameTop, frameFront}});
    cabinet.carcass.solids.push_back({{-width / 2, 3.56f, frameBack}, {width / 2, frameTop, frameFront}});
    // The opening between the stiles: 1.58 wide with one leaf, or 2.48 shared by two. It starts
    // 0.01 above the floor board and ends at 3.56, where the solid of the upper frame begins.
    const Bounds front{{-width / 2 + stile, floor + 0.01f, depth / 2}, {width / 2 - stile, floor + opening, depth / 2}};
    cabinet.leaves =
        leavesOver(front, wardrobe.leaves, wardrobe.hinge, {wardrobe.finish, LeafStyle::panelled}, {floor, 0});
    return cabinet;
}

Cabinet glassCabinet(Finish finish) {
    constexpr float width = 2.4f, depth = 0.8f, waist = 1.2f, top = 3.6f;
    // Only the part above the waist is a hollow case. Below it are false fronts, which the block
    // from the floor to the waist, added further down, makes solid.
    const Carcass body{
        {{-width / 2, waist, -depth / 2}, {width / 2, 3.42f, depth / 2}}, boardThickness, {2.02f, 2.72f}};
    Cabinet cabinet{body.prop(finish, top, [](const Shape& wood) {
        cornice(wood, {width, depth + 0.1f}, top);
        crest(wood.at({0, top, depth / 2}), width * 0.8f, 0.3f);
        mouldedTop(wood, {width + 0.14f, depth + 0.24f}, waist + 0.01f);
        wood.slab({{-width / 2, 0.2f, -depth / 2}, {width / 2, waist - 0.07f, depth / 2}}, face::top);
        bracketFeet(wood, {width, depth}, 0.26f);
        for (const Shape& side : wood.sides(0.57f)) {
            falseFront(side.at({0, 0.69f, depth / 2}), {1.08f, 0.78f});
            // Plates and cups are placed by the shelf heights given to the carcass, 2.02 and 2.72,
            // and have to move along with them.
            side.at({0, 2.02f + 0.21f, -0.3f}, {78, 0, 0}).add(plate());
            side.at({-0.1f, 2.72f, 0.05f}).askew(180).add(cup());
        }
    })};
    cabinet.carcass.solids.push_back(standing({width, waist, depth}));
    const Bounds front{{-width / 2 + 0.04f, waist + 0.03f, depth / 2}, {width / 2 - 0.04f, 3.35f, depth / 2}};
    cabinet.leaves = leavesOver(front, 2, Hinge::left, {finish, LeafStyle::glazed}, {waist + boardThickness, 0.08f});
    return cabinet;
}

Cabinet kitchenCounter(const KitchenCounter& counter) {
    constexpr float bay = 1.1f, depth = 1, plinth = 0.16f, rail = 1.08f, top = 1.5f;
    const float width = bay * float(counter.bays);
    // Counts from +x, as leavesOver does, so that drawer i is above leaf i.
    const auto bayCentre = [=](int i) { return width / 2 - bay * (float(i) + 0.5f); };
    const Carcass body{{{-width / 2, plinth, -depth / 2}, {width / 2, top - 0.06f, depth / 2}}, boardThickness, {rail}};
    Cabinet cabinet{body.prop(counter.finish, top, [=](const Shape& wood) {
        // The plinth is set back 0.1 at the front and has no solid of its own; the carcass's
        // solids begin above it, at 0.16.
        wood.tinted(0.4f).slab(standing({width - 0.04f, plinth, depth - 0.2f}), face::top | face::bottom);
        const Shape worktop = finished(wood, Finish::oak);
        mouldedTop(worktop.at({0, 0, 0.05f}), {width + 0.06f, depth + 0.12f}, top, 0.09f);
        worktop.slab({0, top + 0.08f, -depth / 2 + 0.03f}, {width, 0.16f, 0.05f}, face::bottom);
        for (int i = 0; i < counter.bays; ++i) {
            if (i > 0) wood.slab({bayCentre(i) + bay / 2, 1.23f, 0}, {0.14f, 0.3f, depth}, face::top | face::bottom);
            // Without drawers a fixed panel fills the bay above the rail, where the drawer fronts
            // would be.
            if (!counter.drawers)
                wood.box({bayCentre(i), 1.235f, depth / 2}, {bay - 0.08f, 0.33f, 0.1f}, 0.02f, face::back);
        }
    })};
    // Between the bays above the rail, a board that stands a little proud, so that nothing is seen past the drawers.
    for (int i = 1; i < counter.bays; ++i) {
        const float x = bayCentre(i) + bay / 2;
        cabinet.carcass.solids.push_back({{x - 0.07f, rail, -depth / 2}, {x + 0.07f, top - 0.06f, depth / 2 + 0.02f}});
    }
    const Bounds front{{-width / 2 + 0.03f, plinth + 0.02f, depth / 2}, {width / 2 - 0.03f, rail - 0.04f, depth / 2}};
    // The grip of 0.8 brings the handles near the top of these low doors, within reach from above.
    cabinet.leaves = leavesOver(front, counter.bays, Hinge::left, {counter.finish, LeafStyle::panelled, 0.8f},
                                {plinth + boardThickness, 0.04f});
    for (int i = 0; counter.drawers && i < counter.bays; ++i) {
        // The boards between bays take 0.14 of the 1.1, leaving 0.96 for a drawer of 0.95. In
        // height the case leaves 0.3 between the rail and the top board for 0.29.
        cabinet.drawers.push_back(
            drawer({bayCentre(i), rail, depth / 2}, {bay - 0.15f, 0.29f, depth - 0.1f}, counter.finish));
    }
    return cabinet;
}

Cabinet wallCupboard(const WallCupboard& cupboard) {
    constexpr float depth = 0.62f, top = 1.3f;
    const float width = 0.95f * float(cupboard.leaves);
    // Unlike the cabinets that stand on the floor, this one has its back at z = 0 and its lower
    // edge at y = 0, so its origin goes on the wall at the height where it hangs.
    const Carcass body{{{-width / 2, 0, 0}, {width / 2, top - 0.08f, depth}}, boardThickness, {0.7f}};
    Cabinet cabinet{body.prop(cupboard.finish, top, [=](const Shape& wood) {
        cornice(wood.at({0, 0, depth / 2 + 0.03f}), {width, depth + 0.06f}, top, 0.14f);
        for (const Shape& side : wood.sides(width / 2 - 0.05f)) {
            side.turned({0, -90, 0}).extrude({{0, 0}, {0, -0.34f}, {0.08f, -0.3f}, {0.16f, -0.12f}, {0.42f, 0}}, 0.06f);
        }
        wood.at({width * 0.25f, 0.7f, 0.3f}).add(tin());
    })};
    const Bounds front{{-width / 2 + 0.03f, 0.02f, depth}, {width / 2 - 0.03f, top - 0.15f, depth}};
    // A grip of 0.22 puts the handles low on the leaf, since the cupboard hangs overhead.
    cabinet.leaves = leavesOver(front, cupboard.leaves, Hinge::left, {cupboard.finish, LeafStyle::panelled, 0.22f},
                                {boardThickness, 0.33f});
    return cabinet;
}

Cabinet fridge(Hinge hinge) {
    constexpr float width = 1.3f, depth = 1.05f, floor = 0.48f, top = 2.7f;
    // The floor board is 0.4 thick and so reaches from 0.08 to 0.48: the space behind the grille
    // is solid, and the bottle stands on its upper face.
    const Carcass body{{{-width / 2, 0.08f, -depth / 2}, {width / 2, 2.52f, depth / 2}}, floor - 0.08f, {1.2f, 1.9f}};
    const auto build = [=](Shape& shape) {
        const Shape white = shape.with(materials::enamel()), black = white.tinted(0.15f);
        body.build(white);
        white.extrude({{-0.65f, 2.52f},
                       {0.65f, 2.52f},
                       {0.62f, 2.61f},
                       {0.55f, 2.675f},
                       {0.44f, top},
                       {-0.44f, top},
                       {-0.55f, 2.675f},
                       {-0.62f, 2.61f}},
                      depth);
        for (const Shape& corner : black.corners(0.52f, 0.4f)) taperedLeg(corner, 0.08f, 0.07f);
        for (const float y : {0.17f, 0.24f, 0.31f}) black.slab({0, y, depth / 2}, {1, 0.03f, 0.02f}, face::back);
        white.tinted(0.75f).box({0.2f, 2.28f, -0.05f}, {0.74f, 0.34f, 0.8f}, 0.04f, face::top | face::back);
        shape.at({-0.3f, 1.9f, 0.1f}).add(jar());
        shape.at({0.25f, floor, 0.1f}).add(bottle());
    };
    Cabinet cabinet{{build, {width, top, depth + 0.15f}, body.solids(top)}};
    // The door covers the whole width of the case and starts at 0.4, below the inner floor at
    // 0.48, so no edge of the opening shows round it.
    const Bounds front{{-width / 2, 0.4f, depth / 2}, {width / 2, 2.58f, depth / 2}};
    cabinet.leaves = leavesOver(front, 1, hinge, {.style = LeafStyle::enamelled, .grip = 0.58f}, {1.2f, 0.15f});
    return cabinet;
}

Cabinet locker(Hinge hinge) {
    constexpr float width = 0.95f, depth = 0.85f, legs = 0.22f, top = 3.2f;
    const Carcass body{{{-width / 2, legs, -depth / 2}, {width / 2, top, depth / 2}}, boardThickness, {1.3f, 2.65f}};
    const auto build = [=](Shape& shape) {
        const Shape steel = lockerSteel(shape);
        // Sides and door both get their paint from lockerSteel, so a change of colour there keeps
        // them alike.
        body.build(steel);
        mitredFrame(steel.at({0, (top + legs) / 2, depth / 2}).tinted(0.8f), {width + 0.04f, top - legs + 0.04f},
                    {{0.02f, -0.06f}, {0, -0.05f}, {0, 0.02f}, {0.06f, 0.02f}, {0.06f, 0}});
        for (const Shape& corner : steel.tinted(0.6f).corners(0.41f, 0.36f)) taperedLeg(corner, legs, 0.05f);
    };
    Cabinet cabinet{{build, {width, top, depth}, body.solids(top)}};
    // The 0.04 left round the door is more than the 0.03 by which a leaf's solid laps over its
    // opening, so that solid stays within the outline of the case.
    const Bounds front{{-width / 2 + 0.04f, legs + 0.04f, depth / 2}, {width / 2 - 0.04f, top - 0.04f, depth / 2}};
    cabinet.leaves = leavesOver(front, 1, hinge, {.style = LeafStyle::louvred}, {1.3f, 0.1f});
    return cabinet;
}

}  // namespace art

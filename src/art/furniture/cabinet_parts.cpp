/*
 * Makes the fixed case of a cabinet and the leaves and drawers that move in it, as drawing
 * routines with matching solids. Carcass::solids is the one source of the boards: build draws them
 * and prop passes them on as solids. leavesOver splits a front into equal shares and has leaf make
 * a model whose origin is its hinge, while a drawer's origin is the middle of its lower front
 * edge. The place in the cabinet is kept apart from the model, as the rest pose.
 */
#include "art/furniture/cabinet_parts.h"

#include <fmt/format.h>

namespace art {

namespace {

constexpr float leafThickness = 0.06f, fridgeDoorThickness = 0.16f, leafSwing = 100, leafGap = 0.008f;
/// How far a leaf's solid reaches over the carcass round the opening, and back into it.
constexpr float leafLap = 0.03f, leafSunk = 0.014f;

// Leaves are modelled about their middle, with the hinge toward +x and their back at z = 0.

void woodenLeaf(const Shape& shape, Vec2 size, const LeafLook& look) {
    constexpr float t = leafThickness;
    const Shape wood = finished(shape, look.finish), brass = shape.with(materials::brass());
    const float stile = size.y > 3 ? 0.19f : 0.12f;
    const Vec2 inner = size - 2 * stile;
    if (look.style == LeafStyle::glazed) {
        mitredFrame(wood, size, {{0, 0}, {0, t}, {stile - 0.03f, t}, {stile, t / 2}, {stile, 0}, {0, 0}});
        for (const float y : {-0.16f, 0.2f})
            wood.slab({0, y * inner.y, t / 2}, {inner.x, 0.035f, 0.04f}, face::left | face::right);
        wood.slab({0, 0, t / 2}, {0.035f, inner.y, 0.03f}, face::top | face::bottom);
        Material pane = materials::glass();
        pane.twoSided = true;
        shape.with(pane).picture({0, 0, t / 2}, inner);
    } else {
        mitredFrame(wood, size, {{0, 0}, {0, t}, {stile, t}});
        wood.tinted(0.8f).slab(Vec3(0), {size, 0}, face::all & ~face::back);
        // Leaves over 2 high get two panels with a rail as wide as a stile between them. At 3.35
        // high the stiles are 0.19, which leaves 2.97 inside: 0.95 for the lower panel and 1.83
        // for the upper.
        const float lower = size.y > 2 ? inner.y * 0.32f : 0, upper = lower > 0 ? inner.y - lower - stile : inner.y;
        raisedPanel(wood.at({0, (inner.y - upper) / 2, t}), {inner.x, upper}, 0.035f);
        if (lower > 0) {
            raisedPanel(wood.at({0, (lower - inner.y) / 2, t}), {inner.x, lower}, 0.035f);
            wood.slab({0, lower + (stile - inner.y) / 2, t}, {inner.x, stile, 0}, face::all & ~face::front);
        }
    }
    knob(brass.at({(stile - size.x) / 2, (look.grip - 0.5f) * size.y, t}));
    for (const float y : {-0.33f * size.y, 0.33f * size.y})
        brass.rod({size.x / 2, y - 0.07f, t}, {size.x / 2, y + 0.07f, t}, 0.018f, 3);
}

void fridgeDoor(const Shape& shape, Vec2 size, const LeafLook& look) {
    constexpr float t = fridgeDoorThickness;
    const Shape white = shape.with(materials::enamel()), chrome = shape.with(materials::steel());
    white.box({0, 0, t / 2 + 0.01f}, {size, t - 0.02f}, 0.09f, face::back);
    white.tinted(0.2f).slab({0, 0, 0.01f}, {size - 0.04f, 0.02f}, face::front | face::back);
    white.tinted(0.85f).slab({0, 0, 0.01f}, {size, 0.02f}, face::all & ~face::back);
    for (const float y : {-0.6f, 0.1f}) bowHandle(white.at({0, y, 0}, {0, 180, 0}), size.x - 0.35f, 0.022f);
    bowHandle(chrome.at({0.17f - size.x / 2, (look.grip - 0.5f) * size.y, t}, {0, 0, 90}), 0.55f, 0.03f);
    chrome.slab({0, size.y * 0.36f, t}, {0.36f, 0.06f, 0.02f}, face::back);
    chrome.slab({0, -size.y * 0.38f, t}, {size.x - 0.2f, 0.03f, 0.02f}, face::back);
}

// Ignores the look, but must take it to share one signature with the other makers. The louvres are
// at fixed heights out to 1.2 from the middle, so the leaf has to be more than about 2.5 high; the
// locker's is 2.9.
void lockerDoor(const Shape& shape, Vec2 size, const LeafLook&) {
    const Shape steel = lockerSteel(shape);
    steel.box({0, 0, 0.02f}, {size, 0.04f}, 0.012f);
    for (const float y : {1.22f, 1.12f, 1.02f, 0.92f, -1.0f, -1.1f, -1.2f}) {
        steel.tinted(0.1f).picture({0, y - 0.02f, 0.044f}, {0.46f, 0.04f});
        steel.at({0, y + 0.015f, 0.05f}, {-35, 0, 0})
            .slab(Vec3(0), {0.5f, 0.05f, 0.008f}, face::left | face::right | face::top);
    }
    steel.tinted(0.3f).slab({0, 0.6f, 0.045f}, {0.24f, 0.13f, 0.01f}, face::back);
    bowHandle(steel.tinted(0.4f).at({0.12f - size.x / 2, 0, 0.04f}, {0, 0, 90}), 0.3f, 0.018f);
}

/// `cover` is the part of the front that the leaf's solid closes, in the carcass's coordinates; in depth it reaches
/// from a little inside the carcass to the leaf's face.
MovingPart leaf(Vec3 hingePlace, Vec2 size, Hinge hinge, const LeafLook& look, Bounds cover) {
    const float side = hinge == Hinge::left ? 1.0f : -1.0f;
    // Puts the hinge at the origin. Hinge::left is the +x edge, so the leaf reaches from there
    // toward -x; for the other hinge `side` mirrors the model and turns the swing round, so that
    // both open outward.
    const Vec3 middle{-side * size.x / 2, size.y / 2, 0};
    const Vec3 extent{size, look.style == LeafStyle::enamelled ? fridgeDoorThickness : leafThickness};
    const auto build = [=](Shape& shape) {
        // Indexed by LeafStyle, so the order must be that of the enum; a new style needs an entry
        // here.
        constexpr std::array makers{woodenLeaf, woodenLeaf, fridgeDoor, lockerDoor};
        makers[std::size_t(look.style)](shape.at(middle).scaled({side, 1, 1}), size, look);
    };
    cover = {cover.min - hingePlace, cover.max - hingePlace};
    cover.min.z = -leafSunk;
    cover.max.z = extent.z;
    const Prop prop{build, extent, {cover}};
    // Holds what the drawing depends on: the look, the hinge and the size. Whatever else the
    // drawing comes to use belongs in here too, or leaves that differ would share a name.
    const std::string name = fmt::format("furniture/leaf_{}_{}_{}_{:.2f}x{:.2f}_{:.2f}", int(look.style),
                                         int(look.finish), int(hinge), size.x, size.y, look.grip);
    return {.mesh = model(name, prop), .prop = prop, .rest = {hingePlace}, .swing = side * leafSwing};
}

}  // namespace

std::vector<Bounds> Carcass::solids(float top) const {
    const Vec3 low = outside.min, high = outside.max;
    const auto level = [&](float from, float to) {
        return Bounds{{low.x + boardThickness, from, low.z + boardThickness}, {high.x - boardThickness, to, high.z}};
    };
    // build relies on this order: the two sides, the back, then the floor, the top and the
    // shelves, which fit between the sides and in front of the back. Only the sides and the top
    // board stretch to `top`.
    std::vector<Bounds> boards{
        {low, {low.x + boardThickness, top, high.z}},
        {{high.x - boardThickness, low.y, low.z}, {high.x, top, high.z}},
        {{low.x + boardThickness, low.y, low.z}, {high.x - boardThickness, top, low.z + boardThickness}},
        level(low.y, low.y + floorThickness),
        level(high.y - boardThickness, top),
    };
    for (const float y : shelves) boards.push_back(level(y - 0.05f, y));
    return boards;
}

void Carcass::build(const Shape& shape) const {
    // Drawn up to the case's own height, not to the `top` of the solids; what is above that is for
    // the trim to draw.
    const std::vector<Bounds> boards = solids(outside.max.y);
    shape.slab(boards[0]);
    shape.slab(boards[1]);
    shape.tinted(0.75f).slab(boards[2], face::left | face::right);
    for (std::size_t i = 3; i < boards.size(); ++i) shape.slab(boards[i], face::left | face::right | face::back);
}

Prop Carcass::prop(Finish finish, float top, std::function<void(const Shape&)> trim) const {
    // Takes a copy of the carcass, which is usually a local of the caller and gone by the time the
    // prop is drawn.
    const auto make = [body = *this, finish, trim = std::move(trim)](Shape& shape) {
        const Shape wood = finished(shape, finish);
        body.build(wood);
        trim(wood);
    };
    return {make, {outside.size().x, top, outside.size().z}, solids(top)};
}

MovingPart drawer(Vec3 place, Vec3 size, Finish finish) {
    constexpr float wall = 0.035f, floor = 0.045f, front = 0.05f;
    const float x = size.x / 2, rim = size.y * 0.8f;
    // The front, the bottom, the two sides and the back, in the order the drawing expects. The
    // front stands before the opening and laps over it by 0.02 at the sides and 0.01 above and
    // below, which hides the play round the drawer.
    const std::vector<Bounds> boards{
        {{-x - 0.02f, -0.01f, 0}, {x + 0.02f, size.y + 0.01f, front}},
        {{-x + wall, 0.005f, -size.z + wall}, {x - wall, floor, 0}},
        {{-x, 0.005f, -size.z}, {-x + wall, rim, 0}},
        {{x - wall, 0.005f, -size.z}, {x, rim, 0}},
        {{-x + wall, 0.005f, -size.z}, {x - wall, rim, -size.z + wall}},
    };
    const auto build = [=](Shape& shape) {
        const Shape wood = finished(shape, finish), brass = shape.with(materials::brass());
        mitredFrame(wood.at({0, size.y / 2, 0}).tinted(0.75f), Vec2(boards[0].size()),
                    {{0, 0}, {0, 0.025f}, {0.03f, front}});
        wood.slab({0, size.y / 2, front}, {Vec2(boards[0].size()) - 0.06f, 0}, face::all & ~face::front);
        wood.slab(boards[0], face::all & ~face::back);
        wood.slab(boards[1], face::all & ~(face::top | face::bottom));
        for (std::size_t i = 2; i < boards.size(); ++i)
            wood.tinted(0.85f).slab(boards[i], i < 4 ? face::front : face::left | face::right);
        if (size.x < 1.2f) return knob(brass.at({0, size.y / 2, front}));
        for (const Shape& side : brass.sides(x * 0.55f))
            bowHandle(side.at({0, size.y * 0.56f, front}, {35, 0, 0}), 0.28f, 0.018f);
    };
    const Prop prop{build, size, boards};
    const std::string name =
        fmt::format("furniture/drawer_{}_{:.2f}x{:.2f}x{:.2f}", int(finish), size.x, size.y, size.z);
    // Opening stops at 0.8 of the depth, so a drawer 0.9 deep comes out 0.72 and keeps 0.18 in the
    // case. What lies at `spot`, 0.38 behind the front edge, is then 0.34 clear of the opening.
    return {.mesh = model(name, prop),
            .prop = prop,
            .rest = {place},
            .slide = size.z * 0.8f,
            .spot = {0, floor, -size.z * 0.42f}};
}

std::vector<MovingPart> leavesOver(const Bounds& front, int count, Hinge single, const LeafLook& look, Ledge ledge) {
    const float pitch = front.size().x / float(count);
    const Vec2 size{pitch - 2 * leafGap, front.size().y};
    std::vector<MovingPart> leaves;
    for (int i = 0; i < count; ++i) {
        // Leaves count from +x toward -x, and alternating hinges make neighbours pair up; `single`
        // matters only for a lone leaf. A front 2.48 wide with two leaves has a pitch of 1.24 and
        // leaves 1.224 wide, with middles at 0.62 and -0.62.
        const Hinge hinge = count == 1 ? single : Hinge(i % 2);
        const float middle = front.max.x - pitch * (float(i) + 0.5f);
        const float x = middle + (hinge == Hinge::left ? size.x : -size.x) / 2;
        // The solid closes the gaps in which the leaf swings, which a ray would slip through: it takes the whole of
        // its share of the front, overlaps its neighbour and laps over the carcass round the opening.
        const Bounds cover{{middle - pitch / 2 - (i + 1 == count ? leafLap : leafGap), front.min.y - leafLap, 0},
                           {middle + pitch / 2 + (i == 0 ? leafLap : leafGap), front.max.y + leafLap, 0}};
        leaves.push_back(leaf({x, front.min.y, front.min.z + 0.004f}, size, hinge, look, cover));
        // Measured from the cabinet's origin, since things behind a leaf do not move with it; a
        // drawer's spot is measured from the drawer.
        leaves.back().spot = {middle, ledge.y, ledge.z};
        if (count > 2) leaves.back().swing *= 0.8f;  // or neighbours would swing through each other
    }
    return leaves;
}

Shape lockerSteel(const Shape& shape) {
    return shape.with(materials::enamel(), rgb(0x76867c));
}

}  // namespace art

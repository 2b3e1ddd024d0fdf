/*
 * Makes a room's woodwork in two ways: mouldings sweep a profile along a path, and frames are set
 * round an opening. The frames work on mirrored pens from `sides`, placed at the jambs, where +x
 * points away from the opening on both sides and -x into it. The door and window casings share one
 * architrave, and the arch adds its brackets to a complete door casing.
 */
#include "art/architecture/trim.h"

namespace art {
namespace {

constexpr float casingWidth = 0.3f;

/// Up one jamb, across the head and down the other.
void buildArchitrave(const Shape& wood, Vec2 size, float from) {
    const float x = size.x / 2;
    // The casing is 0.13 thick along its outer edge and thins to 0.06 at the opening.
    const Outline profile{{casingWidth, 0}, {casingWidth, 0.13f}, {0.22f, 0.13f}, {0.18f, 0.08f}, {0, 0.06f}, {0, 0}};
    wood.moulding(profile, {{-x, from, 0}, {-x, size.y, 0}, {x, size.y, 0}, {x, from, 0}}, platform::axis::forward);
}

}  // namespace

void buildSkirting(const Shape& wood, const Path& path) {
    wood.moulding({{0.07f, 0}, {0.07f, 0.3f}, {0.035f, 0.35f}, {0, 0.42f}}, path);
}

void buildDadoRail(const Shape& wood, const Path& path) {
    wood.moulding({{0, -0.1f}, {0.06f, -0.03f}, {0.06f, 0.04f}, {0, 0.07f}}, path);
}

void buildCornice(const Shape& wood, const Path& path) {
    wood.moulding({{0, -0.36f}, {0.05f, -0.33f}, {0.1f, -0.16f}, {0.26f, -0.06f}, {0.28f, 0}}, path);
}

void buildDoorCasing(const Shape& wood, Vec2 size) {
    constexpr float plinth = 0.5f;
    // The jambs start on top of the blocks; from the floor they would run through them.
    buildArchitrave(wood, size, plinth);
    // Blocks of the same wood that the casing stands on, darkened by the dirt that a broom and boots leave there; a
    // piece this small shows only a patch of the grain, and bare it read as a paler part than the long jambs.
    for (const Shape& side : wood.tinted(rgb(0xc0ae98)).sides(size.x / 2)) {
        side.box({casingWidth / 2 + 0.01f, plinth / 2, 0.08f}, {casingWidth + 0.02f, plinth, 0.16f}, 0.012f,
                 face::back | face::bottom);
    }
}

void buildWindowCasing(const Shape& wood, Vec2 size) {
    buildArchitrave(wood, size, 0);
    // The sill's top is level with the opening's, and it sticks out 0.08 past the casing at either
    // end.
    wood.slab({0, -0.05f, 0.13f}, {size.x + 2 * casingWidth + 0.16f, 0.1f, 0.26f}, face::back);
}

void buildHoleBattens(const Shape& wood, Vec2 size) {
    for (const Shape& side : wood.sides(size.x / 2)) {
        side.slab({0.1f, size.y / 2, 0.05f}, {0.2f, size.y, 0.1f}, face::back | face::bottom | face::top);
    }
    // Lies on the uprights and hides their tops, which were left out, and passes them by 0.1 at
    // either end.
    wood.slab({0, size.y + 0.11f, 0.06f}, {size.x + 0.6f, 0.22f, 0.12f}, face::back);
}

void buildArchCasing(const Shape& wood, Vec2 size, float depth) {
    buildDoorCasing(wood, size);
    constexpr Vec2 radii{1.2f, 0.8f};
    Outline bracket{{0, 0}};
    // A quarter ellipse from 0.8 down the jamb to 1.2 along the head. With the corner as first
    // point, the outline is what lies outside the curve. The two brackets need an opening at least
    // 2.4 wide.
    for (Vec3 point : arc({-radii.x, -radii.y, 0}, radii, 0, 90, 5)) bracket.emplace_back(point);
    for (const Shape& side : wood.sides(size.x / 2)) {
        side.at({0, size.y, -depth / 2}).extrude(bracket, depth, face::back);
    }
}

void buildSplinters(const Shape& wood, Vec2 size) {
    constexpr float board = 0.42f;
    platform::Random& random = wood.random();
    for (const Shape& side : wood.varied(0.4f).sides(size.x / 2)) {
        for (float y = 0.05f; y < size.y; y += board + 0.03f) {
            // Boards in the top 1.6 reach further in: in a hole 4 high, one at y 3.2 gains 1.3 *
            // 0.8 = 1.04, while those below 2.4 stay within 0.6.
            const float reach = random.between(0.15f, 0.6f) + 1.3f * std::max(0.0f, y + 1.6f - size.y);
            // The first two points lie 0.5 behind the edge of the hole, so a tilted board doesn't
            // show its straight end.
            const Outline split{{0.5f, 0},
                                {0.5f, board},
                                {-reach * random.between(0.5f, 1), board},
                                {-reach * 0.55f, board * 0.6f},
                                {-reach, board * 0.35f},
                                {-reach * 0.4f, 0}};
            side.at({0, y, random.between(0.05f, 0.12f)}, {0, 0, random.spread(5)}).extrude(split, 0.07f);
        }
    }
}

}  // namespace art

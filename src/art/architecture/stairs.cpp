/*
 * Builds staircases out of a flight's treads, the boards that carry them and a railing, which also
 * serves on its own. A flight derives its step count and going from its rise and run, and the
 * position of its rail side from its width; the steps, strings and posts are all placed from
 * these. The joinery picks the materials and the shape of posts and balusters, while the underside
 * and plinth decide how the space below is closed.
 */
#include "art/architecture/stairs.h"

#include "art/materials/materials.h"

namespace art {
namespace {

constexpr float stepHeight = 1.0f / 3, nosing = 0.07f, treadThickness = 0.08f;
constexpr float stringThickness = 0.14f, soffitDepth = 0.8f;

struct Woods {
    Material tread, frame, baluster, panel;
    // Left at 1, a colour leaves the material as it is; the turned joinery relies on that for its
    // balusters.
    Color stain{1}, paint{1};  ///< of the treads, and of the risers and balusters
};

Woods woodsOf(Joinery joinery) {
    using namespace materials;
    switch (joinery) {
        case Joinery::turned: return {paleWood(), darkWood(), darkWood(), panelling(), rgb(0xb08e70)};
        case Joinery::plain: return {paleWood(), darkWood(), chippedPaint(), beadboard(), rgb(0x94765a), rgb(0xd0d2c0)};
        // Rough work leaves the switch for the return at the end, which also gives the function a
        // value on every path.
        case Joinery::rough: break;
    }
    return {greyWood(), greyWood(), greyWood(), greyWood()};
}

void buildPost(const Shape& wood, Joinery joinery) {
    const float height = railHeight + 0.2f;
    // Reaches from 0.6 below the given point to 0.2 above the rail, so that the foot also covers
    // the edge of the floor or string it stands at.
    wood.box({0, height / 2 - 0.3f, 0}, {0.28f, height + 0.6f, 0.28f}, 0.03f);
    if (joinery == Joinery::rough) return;
    wood.at({0, height, 0}).lathe({{0.14f, 0}, {0.2f, 0.04f}, {0.2f, 0.1f}, {0, 0.14f}}, 4);
    if (joinery == Joinery::turned) wood.ellipsoid({0, height + 0.27f, 0}, Vec3(0.16f), 6);
}

void buildBaluster(const Shape& wood, Joinery joinery) {
    if (joinery == Joinery::turned) {
        wood.lathe({{0.055f, 0}, {0.04f, 0.25f}, {0.09f, 0.48f}, {0.035f, 1.05f}, {0.05f, railHeight - 0.1f}}, 4);
    } else {
        wood.slab({0, railHeight / 2 - 0.05f, 0}, {0.08f, railHeight - 0.1f, 0.08f}, face::top | face::bottom);
    }
}

bool standsOnFloor(const FlightStyle& style) {
    return style.underside != Underside::open && style.plinth == 0;
}

void buildSteps(const Shape& shape, const FlightStyle& style, const Woods& woods) {
    // A rise of 4 over a run of 4.8 makes 12 steps with a going of 0.4. The rise should be a
    // multiple of stepHeight, since the steps climb by that and only the last nosing is set by the
    // rise itself; it must come to at least one step, as the run is divided by the count.
    const int count = int(std::round(style.rise / stepHeight));
    // Treads end in the middle of the strings, which hides their ends and lets those faces be left
    // out.
    const float going = style.run / float(count), width = style.width - stringThickness;
    const Shape treads = shape.with(woods.tread, woods.stain).varied(0.25f);
    const Shape risers = shape.with(woods.baluster, woods.paint).tinted(0.7f);
    constexpr unsigned ends = face::left | face::right;
    // The first going lies level with the foot. Where the flight stands on the floor, the floor
    // itself fills it.
    if (!standsOnFloor(style)) treads.slab({0, 0, going / 2}, {width, 0, going}, face::all & ~face::top);
    for (int step = 1; step < count; ++step) {
        const float y = float(step) * stepHeight, z = float(step) * going;
        treads.slab({0, y - treadThickness / 2, z + (going - nosing) / 2}, {width, treadThickness, going + nosing},
                    ends | face::front);
        // Fills the height from the top of the tread below to the underside of this one: 0.08 less
        // than a step.
        risers.slab({0, y - (stepHeight + treadThickness) / 2, z + 0.02f}, {width, stepHeight - treadThickness, 0.04f},
                    face::all & ~face::back);
    }
    // Only the nosing of the arrival is made, since the floor above takes the place of the last
    // tread.
    treads.slab({0, style.rise - treadThickness / 2, style.run - nosing / 2}, {width, treadThickness, nosing},
                ends | face::front);
}

/// A board in the plane of the flight's side. The outline is {z, y}.
void buildSideBoard(const Shape& shape, float x, float thickness, const Outline& outline) {
    // The turn by -90 degrees lays the outline's x along +z and centres the thickness on x.
    shape.at({x, 0, 0}, {0, -90, 0}).extrude(outline, thickness);
}

void buildCarriage(const Shape& shape, const FlightStyle& style, const Woods& woods, float railX) {
    // The heel is where a line soffitDepth below the nosings meets the floor. With a rise of 4 and
    // a run of 4.8 the slope is 0.833 and the heel 0.96, so the underside from there to the head
    // at 3.2 runs parallel to the steps.
    const float slope = style.rise / style.run, heel = soffitDepth / slope, half = style.width / 2;
    const Vec2 head{style.run, style.rise - soffitDepth};
    const bool onFloor = standsOnFloor(style);
    const Vec2 toe = onFloor ? Vec2(heel, 0) : Vec2(0, -0.6f);

    Outline string{{0, 0.15f}, {style.run, style.rise + 0.15f}, head, toe};
    // Brings the string down to the floor at its foot; without this corner the outline would cut
    // straight from the heel to the front edge.
    if (onFloor) string.emplace_back(0, 0);
    for (float x : {railX, -railX}) buildSideBoard(shape.with(woods.frame), x, stringThickness, string);

    const Shape panel = shape.with(woods.panel).aligned();
    const float inner = half - stringThickness;
    if (style.underside != Underside::solid) {
        shape.with(materials::ceilingBoards())
            .polygon(
                {{-inner, toe.y, toe.x}, {inner, toe.y, toe.x}, {inner, head.y, head.x}, {-inner, head.y, head.x}});
    }
    if (style.underside == Underside::open) return;

    // A triangle when the toe is already on the floor; otherwise a fourth corner takes the panel
    // down to the floor, a plinth below the foot.
    Outline spandrel{toe, head, {style.run, -style.plinth}};
    if (!onFloor) spandrel.emplace_back(0, -style.plinth);
    buildSideBoard(panel, railX, stringThickness / 2, spandrel);
    const float height = head.y + style.plinth;
    // Centres the post between the floor and the head: a head at 3.2 and a plinth of 2 give a
    // height of 5.2 around y 0.6.
    const Vec3 middle{0, height / 2 - style.plinth, style.run};
    shape.with(woods.frame)
        .box(middle + Vec3(railX, 0, -0.08f), {0.22f, height, 0.22f}, 0.03f, face::top | face::bottom);
    if (style.underside == Underside::solid) {
        panel.slab(middle + Vec3(0, 0.05f, -0.05f), {style.width - 0.1f, height + 0.1f, 0.06f},
                   face::all & ~face::front);
    }
}

void buildBalustrade(const Shape& shape, Vec3 from, Vec3 to, Joinery joinery) {
    const Woods woods = woodsOf(joinery);
    const Shape frame = shape.with(woods.frame);
    const Vec3 top{0, railHeight - 0.07f, 0};
    frame.bar(from + top, to + top, {0.2f, 0.13f});
    const float span = glm::length(Vec2(to.x - from.x, to.z - from.z));
    if (joinery == Joinery::rough) frame.bar(from + top * 0.5f, to + top * 0.5f, {0.07f, 0.22f});

    // The ends belong to the posts, so there is one baluster fewer than gaps: a span of 4.8 has 10
    // gaps and 9 places.
    const int gaps = std::max(1, int(std::round(span / (joinery == Joinery::rough ? 3 : 0.5f))));
    const Shape balusters = shape.with(woods.baluster, woods.paint).varied(0.2f);
    for (int i = 1; i < gaps; ++i) {
        // Leaves out the 7th, 18th, 29th and so on, by index and not at random, so a short run has
        // no gap.
        const bool kickedOut = joinery != Joinery::rough && i % 11 == 7;
        if (!kickedOut) buildBaluster(balusters.at(glm::mix(from, to, float(i) / float(gaps))).askew(6, 0.6f), joinery);
    }
}

}  // namespace

void buildFlight(const Shape& shape, const FlightStyle& style) {
    const Woods woods = woodsOf(style.joinery);
    const float railX = (style.width - stringThickness) / 2 * (style.rail == Side::right ? 1.0f : -1.0f);
    buildSteps(shape, style, woods);
    buildCarriage(shape, style, woods, railX);
    buildRailing(shape, {{railX, 0, 0}, {railX, style.rise, style.run}}, style.joinery);
}

void buildRailing(const Shape& shape, const Path& corners, Joinery joinery) {
    for (Vec3 corner : corners) buildPost(shape.with(woodsOf(joinery).frame).at(corner), joinery);
    // Neighbouring stretches share the post at their corner. A single point gives a post without a
    // rail, and an empty path nothing.
    for (std::size_t i = 1; i < corners.size(); ++i) buildBalustrade(shape, corners[i - 1], corners[i], joinery);
}

void buildHalfLanding(const Shape& shape, const Bounds& slab) {
    // The same slab is made twice with different faces: worn boards on top, ceiling boards below
    // and on the left. The other three sides are left out and would show as holes if nothing
    // covered them.
    shape.with(materials::wornBoards()).aligned(true).slab(slab, face::all & ~face::top);
    shape.with(materials::ceilingBoards()).aligned().slab(slab, face::all & ~(face::bottom | face::left));
}

}  // namespace art

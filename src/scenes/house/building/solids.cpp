/*
 * Gives a room its static box colliders and nothing that is drawn. addShellSolids sorts the plan's
 * faces into floors and walls, thickens them, and then adds the sloping ceilings and the stairs.
 * Every box ends up in addSolids, which hangs one child on the room for each group; sloping pieces
 * get there through addAlong, which turns a box to lie along a line.
 */
#include "scenes/house/building/solids.h"

#include "platform/physics/collider.h"
#include "scenes/house/building/ceilings.h"
#include "scenes/house/plan/stairs.h"

namespace scenes {
namespace {

using platform::SceneObject;

constexpr float wallDepth = 0.25f, floorDepth = 0.45f;

SceneObject& addSolid(SceneObject& room, std::string_view name, const Pose& pose, const Bounds& box) {
    return addSolids(room, name, pose, {&box, 1});
}

/// A box along the line between two points. `section` is {left, bottom, right, top}, square to that line.
SceneObject& addAlong(SceneObject& room, std::string_view name, Vec3 from, Vec3 to, platform::Vec4 section) {
    // The box runs from 0 to the distance along its own z, so the two points must differ: a zero
    // vector has no direction.
    return addSolid(room, name, {from, platform::lookRotation(to - from)},
                    {{section[0], section[1], 0}, {section[2], section[3], glm::distance(from, to)}});
}

void addFloor(SceneObject& room, Ground ground, std::span<const Bounds> boxes) {
    // Indexed by the value of Ground, so the tags must keep the order of its enumerators.
    constexpr std::array tags{"golv", "grus", "water"};
    addSolids(room, "Golv", {}, boxes).setTag(tags[std::size_t(ground)]);
}

void addRailing(SceneObject& room, Vec3 from, Vec3 to) {
    const float height = art::railHeight * glm::length(glm::normalize(to - from) * Vec3(1, 0, 1));
    addAlong(room, "Railing", from, to, {-0.1f, 0, 0.1f, height});
}

/// What closes a flight's underside, as upright slices that stay below its ramp.
std::vector<Bounds> spandrelOf(const art::FlightStyle& style, float railX) {
    constexpr int slices = 9;
    const bool solid = style.underside == art::Underside::solid;
    const float left = solid ? -style.width / 2 : railX - 0.1f, right = solid ? style.width / 2 : railX + 0.1f;
    std::vector<Bounds> boxes;
    for (int i = 0; i < slices; ++i) {
        // The top is taken at the slice's lower end, where the ramp is lowest. With a rise of 2.7,
        // slice 3 starts a third of the way along and stops at 0.8. A slice that would not rise
        // above the plinth's bottom is left out.
        const float from = float(i) / slices, top = style.rise * from - 0.1f;
        if (top <= -style.plinth) continue;
        boxes.push_back({{left, -style.plinth, style.run * from}, {right, top, style.run * (from + 1.0f / slices)}});
    }
    return boxes;
}

void addFlight(SceneObject& room, const Flight& flight) {
    const art::FlightStyle& style = flight.style;
    const Pose pose = flight.pose();
    const float half = style.width / 2, railX = style.rail == art::Side::right ? half - 0.1f : 0.1f - half;
    const Vec3 climb{0, style.rise, style.run}, rail{railX, 0, 0};

    addAlong(room, "StairColliderC", flight.foot, pose.apply(climb), {-half, -0.6f, half, 0}).setTag("golv");
    addRailing(room, pose.apply(rail), pose.apply(rail + climb));
    addSolid(room, "Railing", pose, {rail + Vec3(-0.14f, 0, -0.14f), rail + Vec3(0.14f, art::railHeight, 0.14f)});
    addSolid(room, "Railing", pose * Pose{rail + climb}, {{-0.14f, 0, -0.7f}, {0.14f, art::railHeight, 0.14f}});
    if (style.underside != art::Underside::open) addSolids(room, "Wall", pose, spandrelOf(style, railX));
}

void addStairs(SceneObject& room, RoomId id) {
    for (const Flight& flight : stairs().flights) {
        if (flight.room == id) addFlight(room, flight);
    }
    for (const HalfLanding& landing : stairs().halfLandings) {
        if (landing.room == id) addFloor(room, Ground::floor, {&landing.slab, 1});
    }
    for (const Railing& railing : stairs().railings) {
        for (std::size_t i = 1; railing.room == id && i < railing.corners.size(); ++i) {
            addRailing(room, railing.corners[i - 1], railing.corners[i]);
        }
    }
}

void addSlopes(SceneObject& room, const RoomPlan& plan) {
    // The axis along which the ceiling rises or falls, 0 or 2, so that `2 - across` is the other
    // horizontal one and gives the width.
    const int across = plan.ceilingAxis();
    for (const Face& slope : slopesOf(plan)) {
        art::Path ends(2, slope.extent.centre());
        ends[0][across] = slope.extent.min[across];
        ends[1][across] = slope.extent.max[across];
        ends = raisedToCeiling(plan, ends);
        const float half = slope.extent.size()[2 - across] / 2;
        addAlong(room, "Ceiling", ends[0], ends[1], {-half, 0, half, wallDepth});
    }
}

}  // namespace

SceneObject& addSolids(SceneObject& room, std::string_view name, const Pose& pose, std::span<const Bounds> boxes) {
    SceneObject& object = room.addChild(name, pose);
    object.setStatic(true);
    for (const Bounds& box : boxes) object.add<platform::BoxCollider>(box.size(), box.centre());
    return object;
}

void addShellSolids(SceneObject& room, const RoomPlan& plan) {
    std::vector<Bounds> floors, walls;
    for (const Face& face : joined(facesOf(plan))) {
        const bool isFloor = face.surface == Surface::floor;
        // Faces are flat, so each is thickened against its normal, which leaves the seen surface
        // where it was. A floor at height 0 whose normal points up fills -0.45 to 0.
        const Vec3 inward = face.normal * (isFloor ? floorDepth : wallDepth);
        Bounds box = face.extent;
        box.add({face.extent.min - inward, face.extent.max - inward});
        (isFloor ? floors : walls).push_back(box);
    }
    for (const Opening& window : openings()) {
        // A window's opening is closed by its own box, added only by the room on its `from` side.
        // Other kinds of opening get no box here.
        if (window.kind == OpeningKind::window && window.from == plan.id) walls.push_back(window.box);
    }
    addFloor(room, plan.ground, floors);
    addSolids(room, "Wall", {}, walls);
    addSlopes(room, plan);
    addStairs(room, plan.id);
}

}  // namespace scenes

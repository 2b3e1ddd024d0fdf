#include "driving/ways.h"

#include <map>

#include "house/doors/motions.h"
#include "scenes/house/plan/stairs.h"

namespace driving {
namespace {

using namespace scenes;

/// How much further he would walk to spare himself a crawl hole.
constexpr float crawlCost = 25;

/// One way through an opening, and the place on the floor where it ends.
struct Crossing {
    const Opening* opening;
    RoomId from, to;
    Vec3 end;
};

Vec3 floorBefore(const Opening& way, RoomId side, float distance) {
    Vec3 spot = way.faceIn(side).apply({0, 0, distance});
    spot.y = planOf(side).floor();
    return spot;
}

/// A step beyond either end of the stairs that rise through `well`. None for a hole without stairs.
std::optional<Vec3> endOfStairs(const Opening& well, RoomId side) {
    std::optional<Vec3> end;
    for (const Flight& flight : stairs().flights) {
        if (flight.room != well.to) continue;
        if (side == well.to) return flight.pose().apply({0, 0, -1.2f});
        end = flight.pose().apply({0, flight.style.rise, flight.style.run + 1.2f});
    }
    return end;
}

bool isBarred(const Opening& way, const Doors& doors) {
    switch (way.kind) {
        case OpeningKind::atticDoor:
        case OpeningKind::backDoor:
        case OpeningKind::oldDoor:
        case OpeningKind::oldLeftDoor: return true;
        case OpeningKind::innerDoor: return doors.at(way.way)->tag() == house::lockedTags::innerDoor;
        case OpeningKind::steelDoor: return doors.at(way.way)->tag() == house::lockedTags::steelDoor;
        case OpeningKind::smallDoor: return doors.at(way.way)->tag() == house::lockedTags::smallDoor;
        default: return false;
    }
}

std::vector<Crossing> crossingsFrom(RoomId room, const Doors& doors) {
    std::vector<Crossing> crossings;
    for (const Opening& way : openings()) {
        if (!way.joinsTwoRooms() || !way.touches(room) || isBarred(way, doors)) continue;
        const RoomId beyond = way.from == room ? way.to : way.from;
        const auto end = way.kind == OpeningKind::floorHole ? endOfStairs(way, beyond) : floorBefore(way, beyond, 1.3f);
        if (end) crossings.push_back({&way, room, beyond, *end});
    }
    return crossings;
}

/// The shortest, as the crow flies from one opening to the next.
std::optional<std::vector<Crossing>> findRoute(const Doors& doors, RoomId start, Vec3 feet, RoomId goal) {
    std::multimap<float, std::vector<Crossing>> routes{{0.0f, {}}};
    std::vector<RoomId> reached;
    while (!routes.empty()) {
        const auto shortest = routes.extract(routes.begin());
        const std::vector<Crossing>& route = shortest.mapped();
        const RoomId room = route.empty() ? start : route.back().to;
        if (room == goal) return route;
        if (std::ranges::count(reached, room) > 0) continue;
        reached.push_back(room);
        for (const Crossing& next : crossingsFrom(room, doors)) {
            const float length = glm::distance(route.empty() ? feet : route.back().end, next.end) +
                                 (next.opening->kind == OpeningKind::crawlHole ? crawlCost : 0);
            routes.emplace(shortest.key() + length, route)->second.push_back(next);
        }
    }
    return std::nullopt;
}

bool cross(Pilot& pilot, const Crossing& crossing) {
    switch (crossing.opening->kind) {
        case OpeningKind::crawlHole: return crawlThrough(pilot, crossing.opening->way, crossing.from);
        case OpeningKind::climbWindow: return climbWindowFrom(pilot, crossing.from);
        // Her ways stop at the stone door, so his do too: from a few strides back, straight over the plate and on,
        // and the leaf is open before he is there.
        case OpeningKind::slidingDoor:
            return pilot.walkTo(floorBefore(*crossing.opening, crossing.from, 4)) &&
                   pilot.stepTo(floorBefore(*crossing.opening, crossing.to, 3.5f));
        default: return pilot.walkTo(crossing.end);
    }
}

/// Which side of the loft's hole he stands on: -1 the near side, 1 the far side beyond it, 0 neither.
int sideOfLoftHole(Vec3 feet) {
    if (roomAt(feet) != RoomId::lumberLoft) return 0;
    const Bounds& hole = opening(Way::loftHole).box;
    return feet.z > hole.max.z ? 1 : feet.z < hole.min.z ? -1 : 0;
}

/// Over the laid plank, which the navigation mesh knows nothing of, to the side `side`.
bool crossLoftHole(Pilot& pilot, int side) {
    const SceneObject* plank = pilot.body().scene().findByName("PlankaHole");
    if (!plank) return false;
    const Bounds& hole = opening(Way::loftHole).box;
    const auto lip = [&](int which) {
        return Vec3(hole.centre().x, hole.max.y, which > 0 ? hole.max.z + 0.9f : hole.min.z - 0.9f);
    };
    return pilot.walkTo(lip(-side)) && pilot.stepTo(lip(side));
}

/// Out of the crawl hole that he is in, to the side of `room`.
bool backOutOfHole(Pilot& pilot, RoomId room) {
    for (const Opening& way : openings()) {
        if (way.kind != OpeningKind::crawlHole || !way.touches(room)) continue;
        const Vec3 out = floorBefore(way, room, 1.5f);
        if (glm::distance(out, pilot.feet()) < 3.5f) return pilot.stepTo(out);
    }
    return false;
}

/// A doorway counts as the room on either side of it.
std::optional<RoomId> roomNear(Vec3 feet) {
    for (const Vec3 step : {Vec3(0), axis::right, -axis::right, axis::forward, -axis::forward, axis::down}) {
        if (const auto room = roomAt(feet + step * 0.7f)) return room;
    }
    return std::nullopt;
}

}  // namespace

std::optional<RoomId> roomAt(Vec3 feet) {
    const Vec3 knees = feet + axis::up * 0.7f;
    for (const RoomPlan& plan : roomPlans()) {
        const auto holds = [&](const Area& area) {
            return area.between(plan.floor(), plan.floor() + plan.height).contains(knees);
        };
        if (std::ranges::any_of(plan.areas, holds) && std::ranges::none_of(plan.blocks, holds)) return plan.id;
    }
    return std::nullopt;
}

bool isCrawlSpace(RoomId room) {
    return planOf(room).height <= crawlHeight;
}

std::vector<Vec3> insideCrawlHoles(RoomId room) {
    std::vector<Vec3> spots;
    for (const Opening& way : openings()) {
        if (way.kind != OpeningKind::crawlHole || !way.touches(room)) continue;
        // Far enough in to be clear of the hole itself, where he could neither stand nor be sure of lying hidden.
        if (const Vec3 spot = floorBefore(way, room, 2.6f); roomAt(spot) == room) spots.push_back(spot);
    }
    return spots;
}

bool crawlThrough(Pilot& pilot, Way hole, RoomId from) {
    const Opening& way = opening(hole);
    const RoomId to = way.from == from ? way.to : way.from;
    const Vec3 near = floorBefore(way, from, 0.9f), far = floorBefore(way, to, 0.9f);
    if (!isCrawlSpace(from) && !pilot.walkTo(near)) return false;
    return pilot.setCrouching(true) && pilot.stepTo(near) && pilot.stepTo(far) && pilot.setCrouching(isCrawlSpace(to));
}

bool climbWindowFrom(Pilot& pilot, RoomId side) {
    const Opening& window = opening(Way::yardWindow);
    if (!pilot.walkTo(floorBefore(window, side, 1.3f)) || !pilot.use(window.pose().apply({0, 0.8f, 0}))) return false;
    return !pilot.body().isActive() && pilot.waitUntil([&] { return pilot.body().isActive(); }, 3);
}

bool travelTo(Pilot& pilot, const Doors& doors, Vec3 goal) {
    if (sideOfLoftHole(pilot.feet()) > 0 && sideOfLoftHole(goal) <= 0 && !crossLoftHole(pilot, -1)) return false;
    const auto here = roomNear(pilot.feet()), there = roomNear(goal);
    if (!here || !there) return false;
    // Broken off halfway through a crawl hole, he has no crouch button until he is out of it.
    const bool crouching = isCrawlSpace(*here);
    if (!pilot.setCrouching(crouching) && !(backOutOfHole(pilot, *here) && pilot.setCrouching(crouching))) return false;
    const auto route = findRoute(doors, *here, pilot.feet(), *there);
    if (!route || !std::ranges::all_of(*route, [&](const Crossing& next) { return cross(pilot, next); })) return false;
    if (sideOfLoftHole(goal) > 0 && sideOfLoftHole(pilot.feet()) <= 0 && !crossLoftHole(pilot, 1)) return false;
    return isCrawlSpace(*there) ? pilot.stepTo(goal) : pilot.walkTo(goal);
}

}  // namespace driving

/*
 * Turns the plan of the house into a list of eye poses, one for each frame. For each room a path
 * is sought from the last place reached to the middle of the room, walk() samples it at even
 * strides, and lookRound() adds a turn on the spot. Both the walk and facingFigure() find their
 * places with along() and their gaze with looking().
 */
#include "bench/route.h"

#include "platform/core/errors.h"
#include "platform/navigation/navigation.h"
#include "scenes/house/plan/waypoints.h"

namespace bench {
namespace {

using namespace platform;
using scenes::RoomPlan;

constexpr float eyeHeight = 2.5f;
constexpr int glancesInARoom = 6;

Pose looking(Vec3 eye, Vec3 direction) {
    // Only the heading counts, so the gaze stays level whatever the slope: a direction along +z
    // gives 0 degrees and one along +x gives 90.
    return {eye, aroundAxis(axis::up, glm::degrees(std::atan2(direction.x, direction.z)))};
}

/// The point `distance` along the path, or its end.
Vec3 along(const NavPath& path, float distance) {
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const float leg = glm::distance(path.corners[i - 1], path.corners[i]);
        // With legs of 3 and 4, a distance of 5 leaves 2 for the second leg and lands halfway
        // along it. The strict comparison also passes over legs of no length, which would
        // otherwise divide by zero.
        if (distance < leg) return glm::mix(path.corners[i - 1], path.corners[i], distance / leg);
        distance -= leg;
    }
    return path.corners.back();
}

Vec3 middleOf(Application& app, const RoomPlan& room) {
    const Vec3 middle = room.areas.front().between(room.floor(), room.floor()).centre();
    // Rooms no higher than a crawl space keep their plain middle, and so does a room for which the
    // mesh has no point to offer.
    return room.height > scenes::crawlHeight ? app.navigation().sample(middle, 3).value_or(middle) : middle;
}

void walk(const NavPath& path, float stride, std::vector<Pose>& route) {
    constexpr float lookAhead = 2.5f;
    // The end itself is not added: a path of 10 at a stride of 2.2 gives five poses, the last at
    // 8.8. Looking ahead along the path turns the view before a corner is reached.
    for (float gone = 0; gone < path.length(); gone += stride) {
        const Vec3 feet = along(path, gone);
        route.push_back(looking(feet + axis::up * eyeHeight, along(path, gone + lookAhead) - feet));
    }
}

void lookRound(const RoomPlan& room, Vec3 feet, std::vector<Pose>& route) {
    // Keeps the eyes under a low ceiling: a room 2 high puts them at 1.5, while one 4 high leaves
    // them at the usual 2.5.
    const Vec3 eye = feet + axis::up * std::min(eyeHeight, room.height * 0.75f);
    for (int i = 0; i < glancesInARoom; ++i)
        route.push_back({eye, aroundAxis(axis::up, 360.0f * float(i) / glancesInARoom)});
}

}  // namespace

std::vector<Pose> routeThroughTheHouse(Application& app, float stride) {
    std::vector<Pose> route;
    Vec3 feet = scenes::playerStart.position();
    for (const RoomPlan& room : scenes::roomPlans()) {
        const Vec3 middle = middleOf(app, room);
        if (const NavPath path = app.navigation().findPath(feet, middle); path.complete) {
            walk(path, stride, route);
            // Moves on only after a complete path. A room that cannot be reached is still looked
            // at, and the next path starts from the last room that was.
            feet = middle;
        }
        lookRound(room, middle, route);
    }
    return route;
}

Pose facingFigure(Application& app, Vec3 feet, float distance) {
    const NavPath path = app.navigation().findPath(feet, scenes::playerStart.position());
    if (path.corners.empty()) throw FatalError("the figure is not on the navigation mesh");
    // A path shorter than `distance` gives its far end, so the viewer may stand nearer than asked.
    const Vec3 spot = along(path, distance);
    return looking(spot + axis::up * eyeHeight, feet - spot);
}

}  // namespace bench

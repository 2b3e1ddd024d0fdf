/*
 * Makes a room for each plan and then a portal for each opening that joins two rooms, with the
 * portals kept by `Way` so that a leaf can find its own.
 */
#include "scenes/house/building/building.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "scenes/house/plan/stairs.h"

namespace scenes {

Building::Building(platform::Scene& scene) {
    // `room` uses the id as an index, so the plans must come in the order of `RoomId`. All rooms
    // are made before any portal, since an opening may name any two.
    for (const RoomPlan& plan : roomPlans()) rooms_.emplace_back(scene, plan);

    for (const Opening& opening : openings()) {
        if (!opening.joinsTwoRooms()) continue;
        auto& portal = room(opening.from).object().addChild("Portal").add<platform::Portal>();
        portal.first = room(opening.from).cell();
        portal.second = room(opening.to).cell();
        portal.opening = opening.box;
        // Handrails and newels reach up out of a stairwell, and belong to the room below.
        const bool holdsStairs = std::ranges::count(stairs().flights, opening.to, &Flight::room) > 0;
        if (opening.kind == OpeningKind::floorHole && holdsStairs) {
            portal.opening = portal.opening.grown(0.25f);
            portal.opening.max.y += 2.1f;
        }
        // `emplace` keeps the first portal if a way comes up twice.
        portals_.emplace(opening.way, portal);
    }
}

platform::Portal* Building::portal(Way way) const {
    const auto found = portals_.find(way);
    return found == portals_.end() ? nullptr : found->second.pointer();
}

}  // namespace scenes

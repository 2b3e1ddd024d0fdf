#pragma once

#include "driving/pilot.h"
#include "scenes/house/fittings/doors.h"
#include "scenes/house/plan/openings.h"

namespace driving {

/// The room in which somebody with his feet there is; none in a doorway, or outside the house.
std::optional<scenes::RoomId> roomAt(Vec3 feet);
bool isCrawlSpace(scenes::RoomId room);

/// A little way into the crawl space `room` from each of its holes, where he lies out of her reach.
std::vector<Vec3> insideCrawlHoles(scenes::RoomId room);

/// From the room `from` through a crawl hole, crouching, to a step beyond it. He stands up again if there is room.
[[nodiscard]] bool crawlThrough(Pilot& pilot, scenes::Way hole, scenes::RoomId from);
/// Walks to the yard's window on that side, and climbs through.
[[nodiscard]] bool climbWindowFrom(Pilot& pilot, scenes::RoomId side);

/// To a place on the floor of any room, by doors, stairs, crawl holes and the window, and round the doors that are
/// locked. Whatever else bars a room must have been undone.
[[nodiscard]] bool travelTo(Pilot& pilot, const scenes::Doors& doors, Vec3 goal);

}  // namespace driving

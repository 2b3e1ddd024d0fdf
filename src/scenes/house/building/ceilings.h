#pragma once

#include "art/kit/shape.h"
#include "scenes/house/building/faces.h"

namespace scenes {

/// What is left of a convex polygon below the room's pitched roof or vault.
art::Path underCeiling(const RoomPlan& room, art::Path polygon);

/// A pitched roof or a vault as level faces, each of which lies under one plane of it.
std::vector<Face> slopesOf(const RoomPlan& room);
art::Path raisedToCeiling(const RoomPlan& room, art::Path points);

void buildBeams(const art::Shape& wood, const RoomPlan& room);
void buildRafters(const art::Shape& wood, const RoomPlan& room);
void buildRibs(const art::Shape& masonry, const RoomPlan& room);

}  // namespace scenes

#pragma once

#include "art/kit/shape.h"
#include "platform/render/cell.h"
#include "scenes/house/building/finish.h"
#include "scenes/house/plan/rooms.h"

/// What is seen of a bare room, in world coordinates.
namespace scenes {

/// Floor, walls, ceiling, woodwork, windows and stairs. The walls' material takes slot 0 and the floor's slot 1.
void buildShell(const art::Shape& shape, const RoomPlan& room, const Finish& finish);

/// The parts of the shell that the moon shines through: window glass, and the outside of the house.
void buildMoonlitShell(const art::Shape& shape, const RoomPlan& room, const Finish& finish);

/// One beam from outside each of the room's windows.
std::vector<platform::BakedLight> moonbeamsInto(const RoomPlan& room);

}  // namespace scenes

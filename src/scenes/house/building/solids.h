#pragma once

#include <span>
#include <string_view>

#include "platform/scene/scene_object.h"
#include "scenes/house/plan/rooms.h"

namespace scenes {

/// A static child of a room's object, with a box collider for each of `boxes`, which are in the coordinates of `pose`.
platform::SceneObject& addSolids(platform::SceneObject& room, std::string_view name, const Pose& pose,
                                 std::span<const Bounds> boxes);

/// The colliders of a room's floor, walls, ceiling, stairs and railings.
void addShellSolids(platform::SceneObject& room, const RoomPlan& plan);

}  // namespace scenes

#pragma once

#include <map>

#include "platform/scene/scene.h"
#include "scenes/house/plan/openings.h"

namespace scenes {

struct HouseParts;

/// The leaf in each doorway that has a watched door. It carries the tag, the clips, the watcher and, if that carves,
/// the obstacle. Its origin is at the foot of its hinges and its +z is the side that it opens toward.
///
/// The steel door and the playhouse's start as "steeldoorLocked", the linen room's as "smalldoorLocked", and the
/// boarded door as "Untagged". Vorma's paths keep out of these until the leaf gets any other tag. The spider's door has
/// no watcher: it opens to the clip "vind2DoorOpen".
using Doors = std::map<Way, platform::Ref<platform::SceneObject>>;

/// The leaf of one of those doorways, with all that makes it work.
platform::SceneObject& addDoor(platform::Scene& scene, Way way);

/// Fills `parts.doors` and fits them into the building.
void hangDoors(platform::Scene& scene, HouseParts& parts);

}  // namespace scenes

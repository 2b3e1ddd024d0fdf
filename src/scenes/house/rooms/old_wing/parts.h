#pragma once

#include "platform/scene/scene_object.h"

namespace scenes {

class Room;
struct HouseParts;

/// What the rooms of the old wing hand back, for the wiring to use.
struct OldWingParts {};

void furnishOldHall(Room& room, HouseParts& parts);
void furnishOldParlour(Room& room, HouseParts& parts);
void furnishOldChamber(Room& room, HouseParts& parts);
void furnishOldVault(Room& room, HouseParts& parts);

}  // namespace scenes

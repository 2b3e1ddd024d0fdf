#pragma once

#include "platform/scene/scene_object.h"

namespace scenes {

class Room;
struct HouseParts;

/// What the rooms of the yard hand back, for the wiring to use.
struct YardParts {};

void furnishYard(Room& room, HouseParts& parts);
void furnishPlayhouse(Room& room, HouseParts& parts);
void furnishOuthouse(Room& room, HouseParts& parts);
void furnishGableCourt(Room& room, HouseParts& parts);

}  // namespace scenes

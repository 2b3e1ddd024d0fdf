#pragma once

#include "platform/scene/scene_object.h"

namespace scenes {

class Room;
struct HouseParts;

/// What the rooms of the attic hand back, for the wiring to use.
struct AtticParts {};

void furnishLanding(Room& room, HouseParts& parts);
void furnishLumberLoft(Room& room, HouseParts& parts);
void furnishCell(Room& room, HouseParts& parts);
void furnishSpiderLoft(Room& room, HouseParts& parts);
void furnishAtticStairs(Room& room, HouseParts& parts);

}  // namespace scenes

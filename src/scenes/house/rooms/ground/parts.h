#pragma once

#include "platform/scene/scene_object.h"

namespace scenes {

class Room;
struct HouseParts;

/// What the rooms of the ground floor hand back, for the wiring to use.
struct GroundParts {};

void furnishHall(Room& room, HouseParts& parts);
void furnishParlour(Room& room, HouseParts& parts);
void furnishDiningRoom(Room& room, HouseParts& parts);
void furnishKitchen(Room& room, HouseParts& parts);
void furnishPantry(Room& room, HouseParts& parts);
void furnishStudy(Room& room, HouseParts& parts);
void furnishSecretPassage(Room& room, HouseParts& parts);
void furnishBackPassage(Room& room, HouseParts& parts);
void furnishGroundStairs(Room& room, HouseParts& parts);

}  // namespace scenes

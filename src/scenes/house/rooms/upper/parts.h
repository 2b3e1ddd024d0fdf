#pragma once

#include "platform/scene/scene_object.h"

namespace scenes {

class Room;
struct HouseParts;

/// What the rooms of the upper floor hand back, for the wiring to use.
struct UpperParts {};

void furnishBoxRoom(Room& room, HouseParts& parts);
void furnishCorridor(Room& room, HouseParts& parts);
void furnishGallery(Room& room, HouseParts& parts);
void furnishBedroom1(Room& room, HouseParts& parts);
void furnishBedroom2(Room& room, HouseParts& parts);
void furnishBedroom3(Room& room, HouseParts& parts);
void furnishNursery(Room& room, HouseParts& parts);
void furnishBathroom(Room& room, HouseParts& parts);
void furnishLinenRoom(Room& room, HouseParts& parts);
void furnishDuct(Room& room, HouseParts& parts);
void furnishCrawlSpace(Room& room, HouseParts& parts);
void furnishUpperStairs(Room& room, HouseParts& parts);

}  // namespace scenes

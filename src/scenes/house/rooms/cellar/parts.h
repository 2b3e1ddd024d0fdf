#pragma once

#include "platform/scene/scene_object.h"

namespace scenes {

class Room;
struct HouseParts;

/// What the rooms of the cellar hand back, for the wiring to use.
struct CellarParts {};

void furnishStore(Room& room, HouseParts& parts);
void furnishHidingHole(Room& room, HouseParts& parts);
void furnishWorkshop(Room& room, HouseParts& parts);
void furnishStrongRoom(Room& room, HouseParts& parts);
void furnishSauna(Room& room, HouseParts& parts);
void furnishGarage(Room& room, HouseParts& parts);
void furnishCellarStairs(Room& room, HouseParts& parts);
void furnishDrainTunnel(Room& room, HouseParts& parts);
void furnishCrowRoom(Room& room, HouseParts& parts);
void furnishCoalCrawl(Room& room, HouseParts& parts);
void furnishDriveway(Room& room, HouseParts& parts);

}  // namespace scenes

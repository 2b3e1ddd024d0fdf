#pragma once

#include "art/furnishings/neglect.h"
#include "art/furniture/furniture.h"
#include "scenes/house/fittings/cabinets.h"
#include "scenes/house/rooms/atmosphere.h"

/// What several rooms of the upper floor have in common.
namespace scenes {

/// Each of these stands against a wall, and opens.
CabinetParts fitBedsideTable(Room& room, HouseParts& parts, Wall wall, float along, art::Finish finish);
CabinetParts fitChest(Room& room, HouseParts& parts, Wall wall, float along, art::Finish finish);
CabinetParts fitWardrobe(Room& room, HouseParts& parts, Wall wall, float along, const art::Wardrobe& wardrobe);

inline constexpr float bedsideTop = 1.2f, chestTop = 1.26f, tableTop = 1.25f;

}  // namespace scenes

#pragma once

#include "platform/scene/scene_object.h"

namespace scenes {

class Room;
struct HouseParts;

/// What the rooms of the old wing hand back, for the wiring to use. A pose on a wall faces into the room.
struct OldWingParts {
    platform::Pose tilePuzzle;             ///< on the hall's wall, behind its middle; 3.6 square is bare
    platform::Pose wardrobe;               ///< on the parlour's floor, for a two-leaf `art::wardrobe`
    platform::Pose vaultTomb, vaultLedge;  ///< item spots behind the sliding door

    /// Where items may lie: on the surface itself.
    struct Spots {
        platform::Pose hallTable, hallChest;
        platform::Pose parlourTable, parlourStool;
        platform::Pose chamberTable, chamberChest;  ///< behind the doors that only the second woman opens
    } spots;
};

void furnishOldHall(Room& room, HouseParts& parts);
void furnishOldParlour(Room& room, HouseParts& parts);
void furnishOldChamber(Room& room, HouseParts& parts);
void furnishOldVault(Room& room, HouseParts& parts);

}  // namespace scenes

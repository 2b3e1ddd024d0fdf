#pragma once

#include "platform/scene/scene_object.h"

namespace scenes {

class Room;
struct HouseParts;

/// What the rooms of the yard hand back, for the wiring to use.
/// A pose on a wall faces away from it.
struct YardParts {
    platform::Pose well;            ///< on the ground, its front to the house; 4.5 across is bare
    platform::Pose guillotine;      ///< on the ground, its front to the well; 4 by 5 is bare
    platform::Pose coffin;          ///< on the ground under its middle, lying north; one comes out on its east
    platform::Pose fourScrewPlate;  ///< on the wall, over the middle of the lever's niche
    platform::Pose playhouseHatch;  ///< at the foot of the playhouse's wall; 3.4 wide and 1.2 deep are bare

    /// Where items may lie: on the surface itself.
    struct Spots {
        platform::Pose choppingBlock, bench, cart;
        platform::Pose outhouseSeat, outhouseFloor;
        platform::Pose teaTable, playhouseFloor;  ///< behind the playhouse's door
    } spots;
};

void furnishYard(Room& room, HouseParts& parts);
void furnishPlayhouse(Room& room, HouseParts& parts);
void furnishOuthouse(Room& room, HouseParts& parts);
void furnishGableCourt(Room& room, HouseParts& parts);

}  // namespace scenes

#pragma once

#include "platform/scene/scene_object.h"

namespace scenes {

class Room;
struct HouseParts;

/// What the rooms of the attic hand back, for the wiring to use.
/// A pose on a wall faces into the room.
struct AtticParts {
    platform::Pose tripwire;          ///< on the floor under its middle; it runs 4 along its x, from chimney to wall
    platform::Pose nailedPlanks;      ///< on the landing's wall, at the middle of the cell's threshold
    platform::Pose specialLock;       ///< on the landing's wall, beside the spider's door
    platform::Pose landingPainting;   ///< on the wall, over bare floor
    platform::Pose fan;               ///< on the loft's wall at the shaft's height, its box already in place
    platform::Pose fanCable;          ///< on the same wall, where the cable's fuse box hangs
    platform::Pose turningMannequin;  ///< on the floor, its back to whoever comes in; art::mannequin models one
    platform::Pose bats;              ///< under the roof, looking the way they fly
    platform::Pose loftHole;          ///< level with the floor in the middle of the hole, which is 4 square
    platform::Pose brokenGable;       ///< at the middle of the sill, looking out
    platform::Pose cellDoor;          ///< on the floor in the bars' gap, 2.4 by 4.1, looking into the cell
    platform::Pose cellCamera, alarmLamp;  ///< on the cell's walls
    platform::Pose spiderNest;             ///< the den, in the middle of its footprint, its mouth facing the room
    platform::Pose spiderPlate;            ///< the dish on the floor

    /// Where items may lie: on the surface itself.
    struct Spots {
        platform::Pose landingTable, landingCrate, stairsCrate;
        platform::Pose sewingTable, loftCrate;
        platform::Pose underFan;                  ///< in the fan's box, behind its blades
        platform::Pose farTable, farFloor;        ///< beyond the hole
        platform::Pose wardersTable;              ///< behind the planks
        platform::Pose cellStool, cellFloor;      ///< behind the bars
        platform::Pose spiderCrate, spiderFloor;  ///< behind the special lock
    } spots;
};

void furnishLanding(Room& room, HouseParts& parts);
void furnishLumberLoft(Room& room, HouseParts& parts);
void furnishCell(Room& room, HouseParts& parts);
void furnishSpiderLoft(Room& room, HouseParts& parts);
void furnishAtticStairs(Room& room, HouseParts& parts);

}  // namespace scenes

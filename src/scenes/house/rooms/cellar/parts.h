#pragma once

#include "platform/scene/scene_object.h"

namespace scenes {

class Room;
struct HouseParts;

/// What the rooms of the cellar hand back, for the wiring to use. A pose on a wall faces into the room.
struct CellarParts {
    platform::Pose safe;                      ///< at the foot of the store's wall; 3 wide is bare
    platform::Pose blueCable;                 ///< on the store's wall at chest height; 2 wide is bare up to the ceiling
    platform::Pose grating;                   ///< at the foot of the store's wall, before the middle of the hiding hole
    platform::Pose coffin;                    ///< on the floor, facing north; 4.6 along x by 2.2 is clear
    platform::Pose sparePlank;                ///< on the floor, to lie along z
    platform::Pose shotgunTable;              ///< on the middle of its top, 3.4 along x by 1.5, which is bare
    platform::Pose generator;                 ///< on the workshop's floor; 2.6 along x by 1.6 is clear
    platform::Pose locker;                    ///< on the floor, for an `art::locker`
    platform::Pose slidePlate, heaterSwitch;  ///< on the workshop's walls, beside the steel door and the sauna's
    platform::Pose saunaBar;                  ///< on the workshop's wall, at the middle of the sauna's threshold
    platform::Pose heater;                    ///< on the sauna's floor, under the heater
    platform::Pose steam;                     ///< on top of the heater's stones
    platform::Pose car;                       ///< on the floor under its middle, facing the port
    platform::Pose port, brickWall;           ///< on the floor at the middle of each, facing the car
    platform::Pose tunnelHatch;               ///< on the tunnel's wall, at the middle of the niche's sill
    platform::Pose drainMouth;                ///< the one that pours
    platform::Pose skull;                     ///< under the crown of the tunnel's vault
    platform::Pose crowCage, crowBowl;        ///< on the floor; 3 square is clear for the cage and its stand
    platform::Pose crowCageFloor;             ///< on the cage's floor, behind the crow

    /// Where items may lie: on the surface itself.
    struct Spots {
        platform::Pose storeShelf, storeBarrel, storeTable;
        platform::Pose hidingHoleCrate, hidingHoleFloor;  ///< behind the grating
        platform::Pose workbench, choppingBlock;
        platform::Pose strongRoomTable, strongRoomShelf;  ///< behind the steel door
        platform::Pose saunaBench, saunaStool;
        platform::Pose garageBench, garageDrum, garageShelf;
        platform::Pose stairsCrate;
        platform::Pose tunnelCrate;
        platform::Pose tunnelNiche;  ///< behind the hatch
        platform::Pose crowTable, crowCrate;
        platform::Pose coalCrawlFloor;
    } spots;
};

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

#pragma once

#include <array>

#include "scenes/house/fittings/cabinets.h"

namespace scenes {

class Room;
struct HouseParts;

/// A bed to hide under, with art::bedClearance free below it. All three poses are on the floor.
struct HidingBed {
    platform::Pose bed;      ///< under its middle, facing its foot
    platform::Pose under;    ///< where the head of whoever hides there lies, facing the open side
    platform::Pose comeOut;  ///< beside it, facing away
};

/// What the rooms of the upper floor hand back, for the wiring to use.
struct UpperParts {
    platform::Pose cot;     ///< on the floor under its middle, facing its foot
    platform::Pose pillow;  ///< the eye of someone who lies on the cot, level and facing its foot
    std::array<HidingBed, 3> beds;

    std::array<Compartment, 3> bedsideDrawers;               ///< by bedroom
    std::array<std::array<Compartment, 2>, 3> chestDrawers;  ///< by bedroom, the upper drawer first
    std::array<Compartment, 3> wardrobes;                    ///< in bedrooms 1 and 2, and in the gallery

    platform::Pose cradle;      ///< on the floor under its middle, facing its foot
    platform::Pose inCradle;    ///< on its mattress
    platform::Pose apparition;  ///< on the floor beside the cradle, facing the way in

    std::array<platform::Pose, 3> creakingBoards;  ///< on the gallery's floor
    std::array<platform::Pose, 3> smallPaintings;  ///< on the gallery's walls, facing out, with bare floor below

    /// Where items may lie.
    struct Spots {
        platform::Pose boxRoomLuggage, boxRoomFloor;
        platform::Pose corridorTable, corridorChair;
        platform::Pose galleryTable, galleryBench;
        platform::Pose bedroom1Dresser, bedroom1Bench;
        platform::Pose bedroom2Table, bedroom2Floor;
        platform::Pose bedroom3Desk, bedroom3Crate;
        platform::Pose nurseryTable, nurseryFloor;
        platform::Pose bathtub, bathroomStool;
        platform::Pose linenShelf, linenTable;
        platform::Pose duct, crawlSpace;
    } spots;
};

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

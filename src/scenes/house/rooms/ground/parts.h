#pragma once

#include <array>

#include "platform/scene/scene_object.h"

namespace scenes {

class Room;
struct HouseParts;
struct Finish;

/// What the rooms of the ground floor hand back, for the wiring to use. A pose on a wall faces into the room.
struct GroundParts {
    platform::Pose exitDoor;                         ///< on the hall's wall, at the middle of the threshold
    std::array<platform::Pose, 2> hallCandlesticks;  ///< on the floor, for tall ones
    platform::Pose emptyFrame;                       ///< on the parlour's wall, behind its middle; 2.4 square is bare
    platform::Pose parlourPainting;                  ///< on the wall, over bare floor
    platform::Pose parlourSmallTable, parlourLamp;   ///< on the floor
    std::array<platform::Pose, 3> plates;            ///< at the edges of the dining table
    platform::Pose kitchenPainting;                  ///< on the wall, over bare floor
    platform::Pose microwave;                        ///< on a table top, under its middle; 1.3 by 1 is clear
    platform::Pose twoScrewPlate;                    ///< on the kitchen's wall, over the middle of the niche
    platform::Pose gasCan;                           ///< on the kitchen's floor, by the range; 0.8 square is clear
    platform::Pose weaponCabinet;                    ///< at the foot of the study's wall; 4 wide is bare
    platform::Pose bookshelf;      ///< at the foot of the wall, before the middle of the niche; it slides 3.2 east
    platform::Pose paintingLever;  ///< on the wall, behind its middle
    platform::Pose secretButton;   ///< on the study's wainscot, in the lee of a bookcase
    platform::Pose studyPainting;  ///< on the wall, over bare floor
    platform::Pose studyLamp;      ///< on the floor

    /// Where items may lie: on the surface itself.
    struct Spots {
        platform::Pose hallTable, hallBench;
        platform::Pose parlourTable, parlourPiano;
        platform::Pose diningTable, diningSideboard;
        platform::Pose kitchenTable, kitchenCounter;
        platform::Pose kitchenNiche;  ///< behind the two-screw plate
        platform::Pose pantryShelf, pantryBarrel;
        platform::Pose studyDesk, studyMapTable;
        platform::Pose bookshelfNiche;            ///< behind the bookshelf
        platform::Pose secretCrate, secretFloor;  ///< behind the secret door
        platform::Pose backPassageBench, laundryTable;
        platform::Pose stairsCrate, stairsLanding;
    } spots;

    /// The same in what opens. An item in a drawer must be a child of its spot.
    struct CabinetSpots {
        platform::Ref<platform::SceneObject> hallCabinet, diningCabinet, fridge, wallCupboard, underSink, underCounter;
        platform::Ref<platform::SceneObject> kitchenDrawer, deskDrawer;
    } inside;
};

void furnishHall(Room& room, HouseParts& parts);
void furnishParlour(Room& room, HouseParts& parts);
void furnishDiningRoom(Room& room, HouseParts& parts);
void furnishKitchen(Room& room, HouseParts& parts);
void furnishPantry(Room& room, HouseParts& parts);
void furnishStudy(Room& room, HouseParts& parts);
/// The study's floor, walls and wainscot, which the secret door wears too.
Finish studyFinish();
void furnishSecretPassage(Room& room, HouseParts& parts);
void furnishBackPassage(Room& room, HouseParts& parts);
void furnishGroundStairs(Room& room, HouseParts& parts);

}  // namespace scenes

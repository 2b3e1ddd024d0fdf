#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 10 by 10, under the pitched roof. Bars run north to south at x 4.5 with their door at z 7; the cell is the part east
/// of them. The camera and alarm lamp hang inside it.
/// - North: doorway x 0.9 to 3.3 (landing).
void furnishCell(Room& room, HouseParts& parts) {
    room.finish({.floor = atticPlanks(),
                 .walls = logWall(),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::none});
    room.hang(art::bareBulb(), {.x = 5, .z = 5});
    parts.attic.cellDoor = room.at({4.5f, 7, 90});
    parts.attic.cellCamera = room.poseOnWall(Wall::east, 8.6f, 4.6f);
    parts.attic.alarmLamp = room.poseOnWall(Wall::north, 7, 4.6f);
}

}  // namespace scenes

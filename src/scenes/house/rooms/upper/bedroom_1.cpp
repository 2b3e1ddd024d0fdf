#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 13 by 11.5, 5.3 high. Waypoint 8 is at x 9.5, z 6.5. The hiding bed stands by the west wall: one comes out from it
/// facing east. Whoever falls through the loft lands under the hole.
/// - North: window x 3.8 to 6.2.
/// - East: door z 8.3 to 10.7 (gallery; swings in).
/// - South: doorway x 10.05 to 12.45 (corridor).
/// - Hole in the ceiling: x 4.5 to 8.5, z 0.5 to 4.5.
void furnishBedroom1(Room& room, HouseParts& parts) {
    room.finish({.floor = wornBoards(), .walls = floralPaper()});
    parts.upper.beds[0] = {room.place(art::woodenBed({.width = 3}), {1.65f, 9.5f, 180}), room.at({2.1f, 9.3f, 90}),
                           room.at({4.4f, 8.8f, 90})};
    room.hang(art::bareBulb(), {.x = 6, .z = 6});
}

}  // namespace scenes

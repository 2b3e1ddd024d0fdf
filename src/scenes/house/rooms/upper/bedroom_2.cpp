#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 9 by 11, 5.3 high. Waypoint 9 is at x 6, z 6. The hiding bed stands by the south wall at x 0 to 4: one comes out
/// from it facing north. The book wall fills the secret opening, and slides into the nursery.
/// - East: door z 7.8 to 10.2 (corridor; swings in).
/// - South: secret opening x 5.8 to 8.2 (nursery).
/// - West: window z 5.3 to 7.7.
void furnishBedroom2(Room& room, HouseParts& parts) {
    room.finish({.floor = darkBoards(), .walls = trellisPaper(), .trim = chippedPaint()});
    parts.upper.beds[1] = {room.place(art::ironBed(), {2, 1.25f, 90}), room.at({2.2f, 1.3f, 0}),
                           room.at({2.6f, 3.6f, 0})};
    room.hang(art::bareBulb(), {.x = 4, .z = 6});
}

}  // namespace scenes

#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 13 by 13, 5.3 high. Solid: x 5 to 7, z 9.5 to 13. Waypoint 10 is at x 4, z 5. The hiding bed stands by the east
/// wall: one comes out from it facing west. The door locks on the third day, so the crawl hole must stay free.
/// - East: window z 9.3 to 11.7.
/// - South: crawl hole x 10 to 12 (crawl space).
/// - West: door z 9.8 to 12.2 (gallery; swings in).
void furnishBedroom3(Room& room, HouseParts& parts) {
    room.finish({.floor = wornBoards(), .walls = geometricPaper(), .trim = chippedPaint()});
    parts.upper.beds[2] = {room.place(art::ironBed(), {11.75f, 6, 180}), room.at({11.7f, 6, -90}),
                           room.at({9.4f, 6, -90})};
    room.hang(art::bareBulb(), {.x = 6, .z = 6});
}

}  // namespace scenes

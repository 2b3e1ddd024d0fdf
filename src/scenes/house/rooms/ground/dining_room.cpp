#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 14 by 9.5, 5.3 high. Waypoint 4 is at x 11.5, z 3.5. The two-way door swings to both sides. Leave 2 clear all round
/// the table.
/// - North: door x 5.8 to 8.2 (hall; swings in).
/// - South: doorway x 10.8 to 13.2 (back passage).
/// - West: two way door z 2.8 to 5.2 (kitchen).
void furnishDiningRoom(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = darkBoards(),
                 .walls = trellisPaper(),
                 .wainscot = panelling(),
                 .mouldings = Mouldings::skirting,
                 .beams = true});
    room.hang(art::bareBulb(), {.x = 7, .z = 5});
}

}  // namespace scenes

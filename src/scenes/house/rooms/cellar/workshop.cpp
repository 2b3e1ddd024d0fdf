#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 14 by 11, 5.3 high. Waypoint 14 is at x 6.5, z 6. The shotgun table, the generator and the locker belong here. The
/// slide plate is beside the steel door; the heater's switch and the bar are beside the sauna's. Vorma starts at x 4.5,
/// z 5.
/// - North: arch x 1.7 to 5.3 (store).
/// - East: doorway z 7.8 to 10.2 (cellar stairs).
/// - South: steel door x 10.8 to 13.2 (strong room).
/// - West: sauna door z 1.8 to 4.2 (sauna; swings in).
void furnishWorkshop(Room& room, HouseParts& parts) {
    room.finish({.floor = concrete(),
                 .walls = brick(),
                 .ceiling = concrete(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none,
                 .beams = true});
    room.hang(art::bareBulb(), {.x = 7, .z = 6});

    parts.cellar.shotgunTable = room.spot({9, 1.25f, 10.05f}, 180);
    parts.cellar.generator = room.at({1.05f, 7.9f, 90});
    parts.cellar.locker = room.poseAgainst(Wall::east, 6.2f, 0.9f);
    parts.cellar.slidePlate = room.poseOnWall(Wall::south, 9.8f, 2.3f);
    parts.cellar.heaterSwitch = room.poseOnWall(Wall::west, 5.4f, 2.4f);
    parts.cellar.saunaBar = room.poseOnWall(Wall::west, 3, 0);
}

}  // namespace scenes

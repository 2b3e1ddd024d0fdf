#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 9 by 8, 4.6 high. Vorma must be able to walk 4 in from the door. The heater and its steam belong here.
/// - East: sauna door z 1.8 to 4.2 (workshop).
void furnishSauna(Room& room, HouseParts& parts) {
    room.finish({.floor = flagstone(),
                 .walls = saunaBoards(),
                 .ceiling = saunaBoards(),
                 .trim = darkWood(),
                 .mouldings = Mouldings::none,
                 .beams = true});
    room.hang(art::bareBulb(), {.x = 4, .z = 4});

    parts.cellar.steam = room.spot({1.4f, 2, 1.5f});
}

}  // namespace scenes

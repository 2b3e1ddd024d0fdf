#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 10 by 10, 4.8 high. The cage with the guarded item and the bowl stand well apart, with clear air between them.
/// - East: gap z 6.2 to 8.8 (drain tunnel).
/// - West: window z 3.8 to 6.2.
void furnishCrowRoom(Room& room, HouseParts& parts) {
    room.finish({.floor = earth(),
                 .walls = fieldstone(),
                 .ceiling = concrete(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none,
                 .beams = true});
    room.hang(art::bareBulb(), {.x = 5, .z = 5});

    parts.cellar.crowCage = room.at({2.6f, 5, 90});
    parts.cellar.crowBowl = room.at({7.2f, 2.6f});
}

}  // namespace scenes

#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 8.5 by 6, 5.3 high.
/// - North: crawl hole x 1 to 3 (parlour).
/// - East: small door z 3.1 to 5.3 (kitchen; swings in).
void furnishPantry(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = wornBoards(),
                 .walls = limewash(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::skirting,
                 .beams = true});
    room.hang(art::bareBulb(), {.x = 4, .z = 3});
}

}  // namespace scenes

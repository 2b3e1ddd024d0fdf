#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 7 by 6, 5.3 high. The remote lock is on its door.
/// - North: small door x 4 to 6.2 (corridor; swings in).
void furnishLinenRoom(Room& room, HouseParts& /*parts*/) {
    room.finish(
        {.floor = wornBoards(), .walls = beadboard(), .trim = chippedPaint(), .mouldings = Mouldings::skirting});
    room.hang(art::bareBulb(), {.x = 4, .z = 3});
}

}  // namespace scenes

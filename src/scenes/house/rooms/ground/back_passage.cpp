#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 19 by 7.5, 5.3 high. Areas: x 0 to 19, z 0 to 4; x 14.5 to 19, z 4 to 7.5. The player climbs through the window:
/// keep 3 clear before it.
/// - North: doorway x 10.8 to 13.2 (dining room); doorway x 15.5 to 17.9 (ground stairs).
/// - South: back door x 1.3 to 3.7 (yard); window x 6.8 to 9.2 (yard).
/// - West: doorway z 0.8 to 3.2 (kitchen).
void furnishBackPassage(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = flagstone(),
                 .walls = limewash(),
                 .wainscot = beadboard(),
                 .trim = chippedPaint(),
                 .mouldings = Mouldings::skirting});
    room.hang(art::bareBulb(), {.x = 10, .z = 2});
}

}  // namespace scenes

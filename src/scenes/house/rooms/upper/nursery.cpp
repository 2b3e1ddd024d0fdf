#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 10 by 8.5, 5.3 high. The cradle stands in the moonlight, with room beside it for the apparition. The book wall
/// slides along the north wall to x 3.
/// - North: secret opening x 5.8 to 8.2 (bedroom 2).
/// - South: window x 2.3 to 4.7.
void furnishNursery(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = wornBoards(), .walls = nurseryPaper(), .wainscot = beadboard(), .trim = chippedPaint()});
    room.hang(art::bareBulb(), {.x = 5, .z = 4});
}

}  // namespace scenes

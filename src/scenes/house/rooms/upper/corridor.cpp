#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 18 by 10, 5.3 high. Areas: x 0 to 18, z 0 to 4; x 0 to 3.5, z 4 to 10. She runs through here: nothing deeper than 1,
/// and nothing in the north arm.
/// - North: arch x 11.2 to 14.8 (gallery); doorway x 0.55 to 2.95 (bedroom 1).
/// - East: doorway z 0.8 to 3.2 (upper stairs).
/// - South: door x 7.3 to 9.7 (box room); small door x 15 to 17.2 (linen room).
/// - West: door z 6.8 to 9.2 (bedroom 2).
void furnishCorridor(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = darkBoards(), .walls = stripedPaper(), .wainscot = beadboard()});
    room.hang(art::bareBulb(), {.x = 9, .z = 2});
}

}  // namespace scenes

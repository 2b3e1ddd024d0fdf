#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 14 by 17.5, 5.3 high. Waypoint 7 is at x 6, z 14.5. The hall's stairs arrive at x 10.5 to 14, z 3.5, and their well
/// is railed. The attic's flight fills x 0 to 3.5, z 3.5 to 12.5, and starts at its north end. Creaking boards, small
/// paintings and a single wardrobe belong here.
/// - North: window x 5.8 to 8.2.
/// - East: door z 14.3 to 16.7 (bedroom 3).
/// - South: arch x 7.2 to 10.8 (corridor).
/// - West: door z 14.3 to 16.7 (bedroom 1).
/// - Hole in the ceiling: x 0 to 3.5, z 3.5 to 12.5.
/// - Hole in the floor: x 8.5 to 14, z 3.5 to 12.5.
void furnishGallery(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = darkBoards(), .walls = damaskPaper(), .wainscot = panelling()});
    room.hang(art::bareBulb(), {.x = 6, .z = 8});
}

}  // namespace scenes

#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 11 by 11, 5.3 high. Waypoint 18 is at x 6, z 6. The two-leaf wardrobe, large enough to stand in, goes against the
/// south wall.
/// - North: old left door x 3.8 to 6.2 (old chamber).
/// - East: arch z 5.7 to 9.3 (old hall).
/// - West: window z 4.3 to 6.7.
void furnishOldParlour(Room& room, HouseParts& parts) {
    room.finish({.floor = darkBoards(),
                 .walls = floralPaper(),
                 .ceiling = greyWood(),
                 .wainscot = panelling(),
                 .mouldings = Mouldings::skirting,
                 .beams = true});
    room.hang(art::bareBulb(), {.x = 6, .z = 6});

    parts.oldWing.wardrobe = room.poseAgainst(Wall::south, 5.5f, 1.6f);
}

}  // namespace scenes

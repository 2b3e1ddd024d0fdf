#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 13 by 16, 5.3 high. Areas: x 0 to 13, z 4.5 to 16; x 0 to 4.5, z 0 to 4.5. Waypoint 5 is at x 4, z 9. The bookshelf
/// hides the niche and slides east along the south wall; the painting that moves it hangs nearby. A piece of wall fills
/// the secret opening, and its button is hidden in this room. The weapon cabinet goes on the north wall at x 2 to 6.
/// - North: window x 6.8 to 9.2.
/// - East: secret opening z 8.6 to 11 (secret passage).
/// - South: doorway x 1 to 3.4 (ground stairs); niche x 5.9 to 8.5.
/// - West: door z 12.8 to 15.2 (hall; swings in).
void furnishStudy(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = parquet(), .walls = stripedPaper(), .wainscot = panelling()});
    room.hang(art::bareBulb(), {.x = 6, .z = 10});
}

}  // namespace scenes

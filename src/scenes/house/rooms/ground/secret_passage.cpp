#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 7 by 11, 4.4 high. Areas: x 3.5 to 7, z 3.5 to 11; x 0 to 7, z 0 to 3.5. The hole at its end drops into the garage.
/// - West: secret opening z 8.1 to 10.5 (study).
/// - Hole in the floor: x 0 to 3, z 0 to 3.5.
void furnishSecretPassage(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = atticPlanks(),
                 .walls = lathAndPlaster(),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::none,
                 .beams = true});
    room.hang(art::bareBulb(), {.x = 5, .z = 7});
}

}  // namespace scenes

#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 9 by 14, under the sky. Seen from the broken gable, and reached only by the fatal fall.
/// - East: gap z 5.2 to 8.8 (lumber loft).
void furnishGableCourt(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = deadGrass(), .walls = fieldstone(), .accent = redSiding()});
}

}  // namespace scenes

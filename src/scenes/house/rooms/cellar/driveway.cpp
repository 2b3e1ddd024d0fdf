#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 13 by 28.5, under the sky. Seen only in the escape: the car leaves along x 3 to 10.
/// - South: gap x 3 to 10 (garage).
void furnishDriveway(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = gravel(), .walls = fieldstone(), .accent = brick()});
}

}  // namespace scenes

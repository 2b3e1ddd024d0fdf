#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 4.5 by 5, 2 high. Only a crouching player fits.
/// - South: crawl hole x 0.5 to 2.5 (store).
void furnishHidingHole(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = earth(),
                 .walls = fieldstone(),
                 .ceiling = concrete(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none});
    room.light({.position = {2, 1.5f, 2}, .color = {1.6f, 1.2f, 0.8f}});
}

}  // namespace scenes

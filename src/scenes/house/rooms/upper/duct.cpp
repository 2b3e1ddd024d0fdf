#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 7 by 2, 2 high. Only a crouching player fits.
/// - East: crawl hole z 0 to 2 (bathroom).
/// - West: crawl hole z 0 to 2 (box room).
void furnishDuct(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = rust(),
                 .walls = corrugatedIron(),
                 .ceiling = corrugatedIron(),
                 .trim = rust(),
                 .mouldings = Mouldings::none});
    room.light({.position = {4, 1.5f, 1}, .color = {1.6f, 1.2f, 0.8f}});
}

}  // namespace scenes

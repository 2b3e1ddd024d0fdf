#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 2.5 by 7.5, 2 high. Only a crouching player fits.
/// - North: crawl hole x 0.5 to 2.5 (old hall).
/// - South: crawl hole x 0 to 2 (store).
void furnishCoalCrawl(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = earth(),
                 .walls = sootyBrick(),
                 .ceiling = concrete(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none});
    room.light({.position = {1, 1.5f, 4}, .color = {1.6f, 1.2f, 0.8f}});
}

}  // namespace scenes

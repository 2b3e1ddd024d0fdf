#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 11 by 2.5, 2 high. Only a crouching player fits.
/// - North: crawl hole x 9 to 11 (bedroom 3).
/// - South: crawl hole x 0 to 2 (upper stairs).
void furnishCrawlSpace(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = atticPlanks(),
                 .walls = lathAndPlaster(),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::none});
    room.light({.position = {6, 1.5f, 1}, .color = {1.6f, 1.2f, 0.8f}});
}

}  // namespace scenes

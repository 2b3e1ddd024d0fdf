#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/upper/dressing.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 7 by 2, 2 high. Only a crouching player fits.
/// - East: crawl hole z 0 to 2 (bathroom).
/// - West: crawl hole z 0 to 2 (box room).
void furnishDuct(Room& room, HouseParts& parts) {
    room.finish({.floor = rust(),
                 .walls = corrugatedIron(),
                 .ceiling = corrugatedIron(),
                 .trim = rust(),
                 .mouldings = Mouldings::none});
    room.place(candle(glow::flame.times(0.45f), 0.15f), {4.2f, 0.25f});
    for (const float x : {1.2f, 3.5f, 5.8f}) {
        room.place(pipe({{x, 0, 0.03f}, {x, 1.97f, 0.03f}, {x, 1.97f, 1.97f}, {x, 0, 1.97f}}, 0.04f), {});
    }
    room.place(rubble(0.4f, 5), {2.3f, 1.4f});
    room.place(tin(), {4.7f, 0.25f});
    room.onWall(Wall::north, 4.6f, 1, wallStain(Stain::handprints, {1.5f, 1.3f}));
    room.hang(hangingCobweb({2, 0.7f}), {2.2f, 1, 90});
    parts.upper.spots.duct = room.spot({3.5f, 0, 1.1f});
}

}  // namespace scenes

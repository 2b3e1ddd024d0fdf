#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/upper/dressing.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 13 by 7.5, 5.3 high. The stairs fill all of it east of x 4.5.
/// - North: crawl hole x 1 to 3 (crawl space).
/// - South: small door x 0.9 to 3.1 (bathroom).
/// - West: doorway z 2.8 to 5.2 (corridor).
void furnishUpperStairs(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = wornBoards(), .walls = limewash(), .trim = chippedPaint(), .mouldings = Mouldings::none});
    room.hang(pendantLamp(glow::cold.times(0.3f)), {2.4f, 3.8f});
    room.onWall(Wall::east, 3.75f, 5, cagedLamp(glow::amber.times(0.5f)));
    room.onWall(Wall::west, 6.3f, 3, coatHooks(3, 2));
    room.place(boots(), {0.45f, 5.9f, 80});
    room.place(broom(), {3.8f, 0.55f});
    room.place(bucket(), {0.45f, 1.9f});
    room.onWall(Wall::west, 1.4f, 3.1f, framedPicture(farmInWinter, 1.4f, false));
    room.onWall(Wall::north, 2, 3.5f, bareLaths({2.2f, 1.5f}));
    room.onWall(Wall::south, 6.6f, 3.6f, wallStain(Stain::handprints, {1.8f, 1.6f}));
    room.onWall(Wall::north, 8, 1.6f, wallStain(Stain::damp, {3.5f, 3}));
    room.onWall(Wall::east, 3.75f, 0.9f, framedPicture(scratchedOutFace, 1.8f));
    room.onWall(Wall::south, 8.6f, 4.2f, framedPicture(familyPhotograph, 1.3f, false));
    room.onWall(Wall::north, 5.2f, 2.6f, framedPicture(lake, 1.5f, false));
    room.place(pipe({{3.7f, 0, 7.35f}, {3.7f, 4.8f, 7.35f}, {0.15f, 4.8f, 7.35f}, {0.15f, 4.8f, 0.15f}}), {});
    room.place(rug(1, {3, 1.8f}), {2.3f, 3.9f, 85});
    room.hang(ceilingWeb(), {0, 0});
    room.view("landing", {7, 4.3f, 1.8f}, {0, 2, 5});
}

}  // namespace scenes

/*
 * Dresses the outhouse and hands back two places where items may lie, one on the seat and one on
 * the floor.
 */
#include "art/furnishings/farmyard.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 4 by 4, 4.6 high.
/// - North: small door x 0.4 to 2.6 (yard).
void furnishOuthouse(Room& room, HouseParts& parts) {
    room.finish({.floor = atticPlanks(),
                 .walls = tinted(beadboard(), rgb(0xb0a890)),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::none,
                 .beams = true});
    const Prop seat = privySeat()
                          .with(newspaperBundle(), {1.55f, 0.95f, 0})
                          .with(lantern(glow::flame.times(0.7f)), {-1.55f, 0.95f, -0.2f});
    // Seat height 0.95 is shared with the bundle and the lantern above, so change all three
    // together. The spot lies between them at x -0.65 in the seat's frame, which in the room comes
    // to x 1.35, z 0.85. Keep it clear of both when adding things to the seat.
    parts.yard.spots.outhouseSeat = room.place(seat, {2, 0.65f}) * Pose{{-0.65f, 0.95f, 0.2f}};
    parts.yard.spots.outhouseFloor = room.spot({3.1f, 0, 2.1f});
    room.place(bucket(), {3.5f, 3.4f});
    room.place(papers(4, 0.5f), {1.6f, 2.1f});
    room.onWall(Wall::south, 1.4f, 2.9f, framedPicture(scratchedOutFace, 1.1f, false));
    room.onWall(Wall::south, 2.8f, 3.1f, framedPicture(farmInWinter, 0.9f, false));
    room.onWall(Wall::east, 2.4f, 2.9f, wallShelf(1.6f, Load::tins));
    room.onWall(Wall::west, 1.6f, 2.1f, wallStain(Stain::clawMarks, {1.6f, 1.8f}));
    room.hang(cobweb(1.6f), {0.05f, 1.2f, 45});
}

}  // namespace scenes

/*
 * Dresses one room in a single pass: surfaces and gloom first, then furniture, wall pieces and
 * damp. Floor places are given as x, then z, with a yaw in degrees where a piece must turn. Two
 * surfaces go back to the caller through `parts.oldWing.spots`, worked out from the poses the room
 * returns as it sets the pieces down.
 */
#include "art/furnishings/carpentry.h"
#include "art/furnishings/heirlooms.h"
#include "art/furnishings/seepage.h"
#include "art/furnishings/steam_bath.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/atmosphere.h"
#include "scenes/house/rooms/old_wing/light.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 16 by 9, 5.3 high. Waypoint 19 is at x 8, z 4.5. Only the second woman opens its doors, so nothing needed lies here.
/// - North: window x 6.8 to 9.2.
/// - South: old left door x 0.8 to 3.2 (old parlour; swings in); old door x 12.4 to 14.8 (old hall; swings in).
void furnishOldChamber(Room& room, HouseParts& parts) {
    room.finish({.floor = atticPlanks(),
                 .walls = tinted(logWall(), rgb(0xc0c8e8)),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none,
                 .beams = true});
    room.ambient(drownedGloom);
    letMoonIn(room, Wall::north, 8, 4.2f);
    room.place(bridalBed(), {11.6f, 6.8f, 180});
    // The strength multiplies the tint channel by channel: {0.42, 0.8, 1} times 5 gives {2.1, 4,
    // 5}, so the hue holds.
    room.place(candleCluster(0.45f, corpseLight * 5.0f), {9.5f, 5.2f});
    room.place(candleCluster(0.35f, corpseLight * 4.0f), {13.8f, 5.6f});
    room.place(chair(art::Finish::blue), {14.4f, 7.2f, -80});
    room.place(coffinLid(3.6f, art::Finish::weathered), {15.48f, 4.6f, -90});

    const Prop dressing = table({.top = {2.8f, 1.3f}, .finish = art::Finish::blue});
    // Lifting by the table's own height puts this pose on its top, so what is set relative to it
    // follows when the table changes. The top spans -1.4 to 1.4: candles at -1 and bowl at 0.9
    // leave the item spot at -0.1 free.
    const Pose top = room.against(Wall::west, 6, dressing) * Pose{{0, dressing.size.y, 0}};
    room.put(candleCluster(0.15f, corpseLight * 4.0f), top * Pose{{-1, 0, -0.2f}});
    room.put(bowl().scaled(2).with(jug()), top * Pose{{0.9f, 0, -0.1f}});
    parts.oldWing.spots.chamberTable = top * Pose{{-0.1f, 0, 0.15f}};
    room.onWall(Wall::west, 6, 2.6f, wallMirror({1.3f, 1.8f}));
    room.place(stool(art::Finish::blue), {2.1f, 6.9f});
    room.against(Wall::north, 3.6f, trunk(art::Finish::blue));
    room.onWall(Wall::north, 3.6f, 3, framedPicture(paleGirl, 1.6f));
    // The lift of 1 is the crate's height written a second time, so change both together.
    parts.oldWing.spots.chamberChest = room.place(crate({1.8f, 1, 1}), {9.6f, 0.65f, 2}) * Pose{{0, 1, 0}};
    room.place(woodenTub(1.05f, 1), {6.6f, 1.2f});
    room.onWall(Wall::south, 7.6f, 4.4f, fishingNet({4.4f, 2.4f}));

    room.place(puddle({7, 4.5f}), {7.2f, 5.4f});
    room.place(puddle({3, 3}), {12.4f, 3.6f});
    room.place(reeds(0.9f, 2.2f), {7.4f, 8.2f});
    room.place(foxfire(), {5, 0.6f});
    for (const Place& veil : {Place{5.3f, 7.6f, 80}, Place{7.4f, 0.9f, 10}})
        room.hang(tatteredVeil({1.8f, 3.4f}), veil);
    room.onWall(Wall::north, 5.8f, 5.2f, wallRoots(2.4f, 3.6f));
    room.hang(hangingRoots(1, 1.8f), {8.5f, 3});
    room.view("bed", {5.5f, 2.5f, 2.8f}, {11.6f, 1.9f, 6.8f});
}

}  // namespace scenes

#include "art/furnishings/motoring.h"
#include "art/furnishings/seepage.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 5 by 22, under a vault that springs at 4. Waypoint 16 is at x 2.5, z 12. Its floor lies 0.25 below its neighbours',
/// for the water. The hatch covers the niche, and the skull drops in the tunnel.
/// - North: doorway x 1.3 to 3.7 (old hall).
/// - East: gap z 2.7 to 5.3 (store).
/// - South: niche x 1.2 to 3.8.
/// - West: gap z 14.2 to 16.8 (crow room).
void furnishDrainTunnel(Room& room, HouseParts& parts) {
    room.finish({.floor = concrete(),
                 .walls = sootyBrick(),
                 .ceiling = brick(),
                 .trim = greyWood(),
                 .accent = fieldstone(),
                 .mouldings = Mouldings::none});
    room.onWall(Wall::west, 3.9f, 3.5f, cagedLamp(glow::sickly.times(0.9f)));
    room.onWall(Wall::east, 17.6f, 3.5f, cagedLamp(glow::sickly.times(0.6f)));
    room.hang(skyGrate(4.9f), {2.5f, 9});
    room.light({.position = {2.5f, 4.8f, 9}, .color = {13, 19, 32}, .radius = 0.2f, .coneDegrees = 85});

    room.place(pipe({{4.7f, 0, 7.4f}, {4.7f, 2.9f, 7.4f}, {4.7f, 2.9f, 22}}, 0.17f), {});
    room.place(pipe({{4.8f, 0, 8}, {4.8f, 2.35f, 8}, {4.8f, 2.35f, 22}}, 0.08f), {});
    room.place(valve(), {4.56f, 13, -90, 2.9f});
    parts.cellar.drainMouth = room.onWall(Wall::west, 10.1f, 2.3f, drainMouth(2.1f));
    room.onWall(Wall::west, 18.6f, 1.8f, drainMouth(1.6f));
    room.onWall(Wall::west, 12.6f, 4, wallRoots(2.6f, 3));
    room.onWall(Wall::east, 1.2f, 4, wallRoots(1.6f, 3));
    for (const Place& crack : {Place{1.5f, 7.6f}, Place{3.4f, 14.4f}, Place{1.4f, 18.2f}})
        room.hang(hangingRoots(0.6f, 1.7f), crack);
    room.hang(hangingChain(1.9f), {3.3f, 10});

    // What the water has brought down.
    parts.cellar.spots.tunnelCrate = room.place(crate({1.1f, 1, 1}), {4.25f, 9.6f, 12}) * Pose{{0, 1, 0}};
    room.place(tyre().moved({0, 0.2f, 0}, {0, 0, -25}), {0.6f, 11.2f});
    room.place(chair(art::Finish::white).moved({0, 0.35f, 0}, {-70, 0, 15}).passable(), {4.3f, 19.5f, 200});
    room.place(leaningPlanks(2, 2.6f), {0.52f, 5.6f, 90});
    room.place(reeds(0.5f, 1.5f), {0.5f, 20.6f});
    room.place(foxfire(0.3f), {0.35f, 13.4f, 0, 0.15f});

    const Pose niche = room.poseOnWall(Wall::south, 2.5f, 0.25f);
    room.put(candle(glow::flame.times(1.2f)), niche * Pose{{0.9f, 0, -2.4f}});
    room.put(scatteredBones(0.5f), niche * Pose{{-0.5f, 0, -2.3f}});
    parts.cellar.spots.tunnelNiche = niche * Pose{{0, 0, -1.3f}};
    room.view("grate", {2.2f, 2.7f, 2.5f}, {2.6f, 2.4f, 12});

    parts.cellar.tunnelHatch = room.poseOnWall(Wall::south, 2.5f, 0.25f);
    parts.cellar.skull = room.spot({2.5f, 4.6f, 13.2f}, 180);
}

}  // namespace scenes

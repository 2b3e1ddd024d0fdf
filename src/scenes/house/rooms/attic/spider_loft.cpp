#include "art/furnishings/garret.h"
#include "art/furnishings/luggage.h"
#include "art/furnishings/neglect.h"
#include "art/furnishings/silk.h"
#include "art/furniture/furniture.h"
#include "art/mechanisms/spider_nest.h"
#include "scenes/house/house_scene.h"

namespace scenes {
namespace {

using namespace art;
using namespace art::materials;

void spinWebs(Room& room) {
    room.place(orbWeb({{2.6f, 0.2f},
                       {2.6f, 1.6f},
                       {1.2f, 2.9f},
                       {-0.6f, 3.1f},
                       {-2.6f, 3.5f},
                       {-2.6f, 1},
                       {-2.6f, -1.2f},
                       {-1.6f, -3.2f},
                       {0.4f, -3.2f},
                       {2.6f, -2}}),
               {14.1f, 1.75f, -42, 3.2f});
    room.place(orbWeb({{2.2f, 0.3f},
                       {1.6f, 2.1f},
                       {0, 1.8f},
                       {-2.2f, 1.3f},
                       {-2.2f, -0.4f},
                       {-1.4f, -2},
                       {0.4f, -2},
                       {2.2f, -1.5f}}),
               {1.55f, 9.45f, -45, 2});
    const Prop canopy =
        orbWeb({{4, 0}, {3.2f, 2.6f}, {0.4f, 3.6f}, {-2.8f, 3}, {-4.2f, 0.2f}, {-3, -2.8f}, {0, -3.6f}, {3, -2.6f}});
    room.hang(canopy.moved({0, -0.45f, 0}, {111.8f, 0, 0}), {8, 4.4f});
    room.place(orbWeb({{2, 0},
                       {1.8f, 1.7f},
                       {0, 2.1f},
                       {-1.9f, 1.6f},
                       {-2.2f, -0.2f},
                       {-1.5f, -2},
                       {0.2f, -2.3f},
                       {1.8f, -1.6f}}),
               {15.85f, 3.6f, 90, 3});
    room.hang(cocoon(3, 1.9f), {9.6f, 1.2f});
    room.hang(cocoon(2.7f, 2.6f), {6.6f, 0.9f});
    room.hang(cocoon(1.1f, 1.2f), {11.6f, 4.4f});
    room.hang(cocoon(0.8f, 0.9f), {5, 6});
    room.hang(cocoon(2.1f, 0.4f), {6, 9.9f});
    for (const Place& web : {Place{4, 3.6f, 10}, Place{8.6f, 3, -8}, Place{12.6f, 6.4f, 5}, Place{8.4f, 9.4f, 0}}) {
        room.hang(hangingCobweb({4, 1.9f}), web);
    }
    room.place(cobweb(3), {11.6f, 0.3f, 180, 6.8f});
    room.place(eggSacs(11), {14.4f, 1.2f});
    room.place(eggSacs(8), {11.2f, 10});
    room.place(eggSacs(6), {1.3f, 9.6f});
}

}  // namespace

/// 16 by 11, under the pitched roof. The spider walks in straight lines, so furniture keeps to the walls and the middle
/// is bare. Its den stands against the east wall at z 6 to 10, mouth west at x 13; the plate is at x 7, z 4.8, within
/// reach from x 4.3 by the door. The hunt's zones are drawn in wiring/spider.cpp.
/// - East: window z 2.6 to 4.4.
/// - West: door z 0.8 to 3.2 (landing; swings in).
void furnishSpiderLoft(Room& room, HouseParts& parts) {
    room.finish({.floor = atticPlanks(),
                 .walls = tinted(logWall(), rgb(0xc0d4e4)),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::none});
    room.ambient({0.03f, 0.04f, 0.038f});
    AtticParts& attic = parts.attic;
    spinWebs(room);

    const Prop box = crate({1.7f, 1.1f, 1.1f}).with(lantern(glow::sickly.times(1.2f)), {0.55f, 1.1f, 0});
    attic.spots.spiderCrate = room.against(Wall::south, 11.6f, box) * Pose{{-0.3f, 1.1f, 0.1f}};
    attic.spots.spiderFloor = room.spot({13.4f, 0, 4.4f});
    room.against(Wall::west, 6, dustSheeted(Sheeted::armchair));
    room.against(Wall::north, 4.2f, trunk(art::Finish::green));
    room.against(Wall::south, 4.6f, barrel());
    room.place(songbirdCage().moved({0, 0.4f, 0}, {0, 0, 88}), {8.2f, 0.7f, 20});
    room.place(boots(), {9.7f, 1.1f, 30});
    room.place(floorStain(Stain::blood, {2.6f, 2.6f}), {8.4f, 7.6f});
    room.place(floorStain(Stain::dragMarks, {5.5f, 1.6f}), {11.6f, 7.6f, -4});
    room.place(strawLitter(1.8f), {12.2f, 8});
    room.put(moonlitDust(), room.poseOnWall(Wall::east, 3.5f, 2.9f), platform::Cell::Role::unshadowed);
    room.put(roofHole({0.3f, -4.4f, 0.4f}, -0.4f), room.poseHanging({7.6f, 7.4f}), platform::Cell::Role::unshadowed);

    room.view("den", {6.5f, 2.6f, 4.5f}, {14, 1.4f, 8});
    room.view("2", {12.6f, 2.4f, 4.6f}, {0.5f, 1.6f, 2});  // the usual second view stands inside the den
    attic.spiderNest = room.against(Wall::east, 8, spiderNest::den());
    attic.spiderPlate = room.place(spiderNest::dish(), {7, 4.8f, 20});
}

}  // namespace scenes

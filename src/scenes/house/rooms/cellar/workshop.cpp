#include "art/furnishings/carpentry.h"
#include "art/furnishings/motoring.h"
#include "art/furnishings/seepage.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/atmosphere.h"

namespace scenes {

using namespace art;
using namespace art::materials;

namespace {

void furnishJoinery(Room& room, CellarParts::Spots& spots) {
    const Pose top = room.against(Wall::south, 5.9f, workbench(5)) * Pose{{0, workbench().size.y, 0}};
    room.onWall(Wall::south, 5.9f, 2.6f, toolBoard(4.6f));
    room.onWall(Wall::south, 5.9f, 4, crosscutSaw());
    room.put(shelfLoad(Load::tins, 1.6f), top * Pose{{-1.5f, 0, -0.4f}});
    room.put(shelfLoad(Load::tins, 3), top * Pose{{0, -1.05f, 0.2f}});
    room.put(handTool(1).moved(Vec3(0), {0, 25, 0}), top * Pose{{1.2f, 0, 0}});
    room.put(rag(), top * Pose{{-1.3f, 0, 0.25f}});
    spots.workbench = top * Pose{{0, 0, 0.2f}};
    room.hang(pendantLamp(glow::warm.times(0.8f), 1.5f), {5.9f, 1.7f});
    room.place(coffinLid(3.4f, art::Finish::pine), {2.5f, 0.52f});
    room.place(leaningPlanks(4), {1, 0.52f});
    room.place(shavings(1.6f), {5.5f, 2.2f});

    // The coffin is just the prisoner's length.
    room.place(unfinishedCoffin(), {9.7f, 5, 97});
    room.place(shavings(1.8f), {9.7f, 5});
    room.hang(hangingChain(1.7f), {10.2f, 3.4f});
}

void furnishGunsmithsCorner(Room& room) {
    room.place(table({.top = {3.4f, 1.5f}, .turnedLegs = false}), {9, 10.05f, 180});
    room.hang(pendantLamp({rgb(0xe8f0c8), 0.7f}, 1.7f), {9, 9.7f});
    room.onWall(Wall::north, 9, 2.9f, wallShelf(3, Load::tools, art::Finish::oak));
    room.place(carton({1, 0.7f, 0.8f}, true), {9.6f, 10.3f, 12});
    room.place(scythe(), {11.4f, 10.48f, 180});
    room.place(grindstone(), {6.3f, 10.45f, 180});
    room.onWall(Wall::north, 6.3f, 3, hoseCoil());
}

}  // namespace

/// 14 by 11, 5.3 high. Waypoint 14 is at x 6.5, z 6. The shotgun table, the generator and the locker belong here. The
/// slide plate is beside the steel door; the heater's switch and the bar are beside the sauna's. Vorma starts at x 4.5,
/// z 5.
/// - North: arch x 1.7 to 5.3 (store).
/// - East: doorway z 7.8 to 10.2 (cellar stairs).
/// - South: steel door x 10.8 to 13.2 (strong room).
/// - West: sauna door z 1.8 to 4.2 (sauna; swings in).
void furnishWorkshop(Room& room, HouseParts& parts) {
    room.finish({.floor = tinted(concrete(), rgb(0xa8a49c)),
                 .walls = tinted(brick(), rgb(0xb8c0c0)),
                 .ceiling = concrete(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none,
                 .beams = true});
    furnishJoinery(room, parts.cellar.spots);
    furnishGunsmithsCorner(room);
    room.onWall(Wall::west, 8, 2.9f, fuseBoard(2.4f));
    room.onWall(Wall::west, 6.3f, 3.8f, cagedLamp(glow::amber.times(0.6f)));
    room.place(jerrycan(rgb(0x8a3828)), {0.5f, 9.9f, 60});
    room.place(floorStain(Stain::grime, {3.5f, 3.5f}), {1.9f, 8});
    room.onWall(Wall::south, 12, 4.75f, cagedLamp(glow::red.times(0.6f)));
    room.against(Wall::east, 2.7f, firewood(7));
    parts.cellar.spots.choppingBlock = room.place(choppingBlock(), {13.2f, 4.6f}) * Pose{{0, choppingBlockHeight, 0}};
    room.onWall(Wall::east, 3.2f, 3.3f, coatHooks(3, 1));
    room.onWall(Wall::east, 4.6f, 3.8f, wallStain(Stain::damp, {3, 3}));
    room.place(pipe({{0, 4.55f, 4.8f}, {13.75f, 4.55f, 4.8f}, {13.75f, 4.55f, 7.3f}, {13.75f, 0, 7.3f}}, 0.11f), {});
    room.place(valve(), {13.7f, 7.3f, -90, 2.4f});
    hangWebs(room);
    room.hang(pendantLamp(glow::cold.times(0.35f), 1.4f), {9.7f, 5.6f});
    room.view("bench", {11.8f, 2.5f, 8.6f}, {6, 1.9f, 1});

    parts.cellar.shotgunTable = room.spot({9, 1.25f, 10.05f}, 180);
    parts.cellar.generator = room.at({1.05f, 7.9f, 90});
    parts.cellar.locker = room.poseAgainst(Wall::east, 6.2f, 0.9f);
    parts.cellar.slidePlate = room.poseOnWall(Wall::south, 9.8f, 2.3f);
    parts.cellar.heaterSwitch = room.poseOnWall(Wall::west, 5.8f, 2.4f);
    parts.cellar.saunaBar = room.poseOnWall(Wall::west, 3, 0);
}

}  // namespace scenes

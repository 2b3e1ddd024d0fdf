#include "art/furnishings/front_rooms.h"
#include "art/furnishings/luggage.h"
#include "art/furnishings/neglect.h"
#include "art/furnishings/trophies.h"
#include "art/furniture/furniture.h"
#include "scenes/house/fittings/cabinets.h"
#include "scenes/house/house_scene.h"

namespace scenes {
namespace {

using namespace art;
using namespace art::materials;

Material wallpaper() {
    return tinted(stripedPaper(), rgb(0xd0ccd8));
}

/// The coats of everyone who ever came in still hang by the door.
void furnishEntrance(Room& room, GroundParts& ground) {
    ground.exitDoor = room.poseOnWall(Wall::north, 5.5f, 0);
    room.hang(pendantLamp(glow::cold.times(0.4f), 1.1f), {5.5f, 15.2f});
    room.onWall(Wall::west, 15.3f, 3.3f, coatHooks(5, 4));
    ground.spots.hallBench =
        room.against(Wall::west, 15.2f, bench(2.6f, art::Finish::oak)) * Pose{{0.7f, seatHeight, 0.05f}};
    room.place(boots(), {1.2f, 15.9f, 70});
    room.place(boots().scaled(0.6f), {1.15f, 15.1f, 110});
    room.place(luggagePile(3), {0.75f, 0.95f, 80});
    room.place(umbrellaStand(), {0.5f, 17});
    room.place(papers(9, 1), {5.6f, 16.2f, 0, 0.035f});
    room.onWall(Wall::north, 11.3f, 4.85f,
                curtains({.width = 3.7f, .drop = 4.2f, .cloth = rgb(0x5c302c), .drawn = 0.4f}));
    room.against(Wall::north, 11.3f, radiator(2));
    room.onWall(Wall::north, 11.3f, 3.1f, moonlitDust(4.5f));
}

void furnishWestWall(Room& room, HouseParts& parts) {
    const Cabinet cabinet = glassCabinet();
    parts.ground.inside.hallCabinet =
        fitCabinet(room, parts, cabinet, room.poseAgainst(Wall::west, 11.3f, cabinet.carcass.size.z),
                   {.leaves = {Opens::hallGlassLeft, Opens::hallGlassRight}})
            .leaves[0]
            .spot;
    parts.ground.hallCandlesticks = {room.at({1, 9.1f, 90}), room.at({1, 13.25f, 90})};
    room.onWall(Wall::west, 2.4f, 3.3f, framedPicture(patriarch, 2.3f));
    room.place(diningChair(), {0.75f, 2.7f, 100});
    room.onWall(Wall::west, 9.3f, 4.95f, saggingPaper(wallpaper(), 1.9f));
    room.onWall(Wall::west, 14.6f, 4.1f, wallStain(Stain::damp, {3.2f, 1.8f}));
}

void furnishSouthWall(Room& room) {
    room.onWall(Wall::south, 3, 3.65f, antlerTrophy(Quarry::elk));
    room.against(Wall::south, 3,
                 table({.top = {2.8f, 0.9f}, .height = 1.4f, .finish = art::Finish::walnut})
                     .with(candelabrum(glow::flame.times(0.6f)), {0.75f, 1.4f, 0.15f})
                     .with(bookStack(2), {-0.8f, 1.4f, 0})
                     .with(bowl(), {-0.1f, 1.4f, 0.1f}));
    room.onWall(Wall::south, 9.7f, 3.1f, wallMirror({1.2f, 1.9f}));

    // Something heavy has been taken down to the cellar.
    room.onWall(Wall::south, 12.4f, 3.8f, cagedLamp(Glow{rgb(0xff7858), 0.45f}));
    room.onWall(Wall::east, 1.9f, 2.7f, wallStain(Stain::clawMarks, {1.8f, 1.6f}));
    room.place(floorStain(Stain::dragMarks, {4.6f, 1.6f}), {10.6f, 2.3f, 12});
    room.place(standingCarpet(5), {13.35f, 0.6f, -70});
}

void furnishStaircase(Room& room) {
    room.place(longCaseClock().scaled(1.12f), {10.1f, 4.6f, -90});
    room.place(table({.top = {1.9f, 0.85f}, .finish = art::Finish::walnut})
                   .with(tableLamp(glow::amber.times(0.6f)), {-0.55f, 1.25f, 0})
                   .with(telephone(), {0.2f, 1.25f, 0}),
               {10, 6.9f, -90});
    room.place(diningChair(), {9.85f, 8.6f, -105});

    constexpr Painting ancestors[] = {widow, weddingPhotograph, scratchedOutFace};
    for (int i = 0; i < 3; ++i) {
        room.onWall(Wall::east, 12.9f - 1.6f * float(i), 3 + 0.62f * float(i), framedPicture(ancestors[i], 1.4f));
    }
    room.onWall(Wall::east, 8, 4.75f, sconce(glow::warm.times(0.45f)));
}

}  // namespace

/// 14 by 17.5, 5.3 high. Waypoint 1 is at x 5.5, z 9.5. The stairs fill x 10.5 to 14, z 3.5 to 12.5, and start at their
/// north end; the way down to the cellar is under their south end. The exit door's locks take the north wall from x 1.5
/// to 9.5. Glass cabinets, candlesticks and a clock belong here.
/// - North: exit door x 4 to 7; window x 10.1 to 12.5.
/// - East: door z 14.3 to 16.7 (study).
/// - South: door x 5.8 to 8.2 (dining room).
/// - West: arch z 4.7 to 8.3 (parlour).
/// - Hole in the ceiling: x 8.5 to 14, z 3.5 to 12.5.
/// - Hole in the floor: x 10.5 to 14, z 3.5 to 11.
void furnishHall(Room& room, HouseParts& parts) {
    room.finish({.floor = tinted(checkerTile(), rgb(0xd0d4d8)),
                 .walls = wallpaper(),
                 .ceiling = tinted(crackedPlaster(), rgb(0xb8b8bc)),
                 .wainscot = panelling()});
    furnishEntrance(room, parts.ground);
    furnishWestWall(room, parts);
    furnishSouthWall(room);
    furnishStaircase(room);

    room.hang(brassChandelier(Glow{rgb(0xffd4a0), 0.85f}), {5.4f, 8.6f});
    room.place(rug(3, {7, 4.8f}), {5.5f, 7.2f, 87});
    room.place(rug(1, {5, 2.3f}), {5.55f, 14.2f, 93});
    const Prop centrepiece = roundTable({.radius = 1}).with(witheredBouquet(), {-0.25f, 1.25f, -0.25f});
    parts.ground.spots.hallTable = room.place(centrepiece, {5.6f, 6.2f}) * Pose{{0.3f, 1.25f, 0.4f}};
    room.place(rubble(1.1f, 12), {2.9f, 12.6f});
    room.hang(bareLaths({2.6f, 1.9f}).moved(Vec3(0), {90, 0, 0}), {3, 12.4f, 20});

    room.hang(cobweb(2.2f), {0.1f, 17.4f, 45});
    room.hang(cobweb(2), {0.1f, 0.1f, -45});
    room.hang(hangingCobweb({3, 1.3f}), {8.45f, 11, 90});

    room.view("stairs", {2, 2.5f, 15.5f}, {9, 2.4f, 6});
    room.view("cellar-way", {7.5f, 2.5f, 1.2f}, {12.5f, 1.5f, 5});
}

}  // namespace scenes

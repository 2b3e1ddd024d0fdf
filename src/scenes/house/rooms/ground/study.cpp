#include "art/furnishings/luggage.h"
#include "art/furnishings/neglect.h"
#include "art/furnishings/study_things.h"
#include "art/furniture/furniture.h"
#include "scenes/house/fittings/cabinets.h"
#include "scenes/house/house_scene.h"

namespace scenes {
namespace {

using namespace art;
using namespace art::materials;

void furnishDesk(Room& room, HouseParts& parts) {
    constexpr float top = 1.3f;
    room.place(rug(4, {5.6f, 4}), {8.4f, 12, 4});
    const CabinetParts fitted = fitCabinet(room, parts, desk(), room.at({8.4f, 11.2f}), {.drawers = {Opens::loda1}});
    room.put(typewriter().with(readingLamp(), {1, 0, -0.3f}, -25).with(bookStack(3), {-1.15f, 0, -0.38f}),
             fitted.pose * Pose{{0, top + 0.01f, 0}});
    parts.ground.spots.studyDesk = fitted.pose * Pose{{-0.85f, top, 0.3f}};
    parts.ground.inside.deskDrawer = fitted.drawers[0].spot;
    room.place(armchair(rgb(0x5c3828)), {8.1f, 14.4f, 160});
    room.place(papers(10, 1.2f), {10.3f, 11.6f, 0, 0.035f});
}

/// He had begun to count the people who went missing along this road.
void furnishInquiry(Room& room, GroundParts& ground) {
    const Prop mapTable = table({.top = {3, 1.1f}, .finish = art::Finish::oak, .turnedLegs = false})
                              .with(oilLamp(glow::warm.times(1.1f)), {1.1f, 1.25f, 0.2f})
                              .with(openBook(), {0.3f, 1.25f, 0.1f}, 12)
                              .with(newspaperBundle(), {0.6f, 0, 0})
                              .with(newspaperBundle(), {-0.5f, 0, 0}, 20);
    ground.spots.studyMapTable = room.against(Wall::west, 7, mapTable) * Pose{{-0.8f, 1.25f, 0.1f}};
    room.onWall(Wall::west, 7, 3.3f, pinnedCuttings({3.8f, 2.2f}));
    room.against(Wall::west, 10.7f, bookcase({.width = 2.6f, .fill = 0.95f}));
    room.place(bookStack(5), {1.2f, 9.2f, 30});
    room.onWall(Wall::west, 2.3f, 3.1f, framedPicture(forestPath, 1.7f, false));
}

}  // namespace

Finish studyFinish() {
    return {.floor = wornBoards(),
            .walls = tinted(geometricPaper(), rgb(0xa8b8c8)),
            .ceiling = tinted(ceilingBoards(), rgb(0xa0a0a0)),
            .wainscot = panelling(),
            .beams = true};
}

/// 13 by 16, 5.3 high. Areas: x 0 to 13, z 4.5 to 16; x 0 to 4.5, z 0 to 4.5. Waypoint 5 is at x 4, z 9. The bookshelf
/// hides the niche and slides east along the south wall; the painting that moves it hangs nearby. A piece of wall fills
/// the secret opening, and its button is hidden in this room. The weapon cabinet goes on the north wall at x 2 to 6.
/// - North: window x 6.8 to 9.2.
/// - East: secret opening z 8.6 to 11 (secret passage).
/// - South: doorway x 1 to 3.4 (ground stairs); niche x 5.9 to 8.5.
/// - West: door z 12.8 to 15.2 (hall; swings in).
void furnishStudy(Room& room, HouseParts& parts) {
    GroundParts& ground = parts.ground;
    room.finish(studyFinish());
    furnishDesk(room, parts);
    furnishInquiry(room, ground);

    room.place(bearskin(), {6.4f, 7.9f, -70});
    room.against(Wall::east, 12.9f, bookcase({.width = 2.6f, .fill = 0.95f}));
    room.place(floorGlobe(), {10.6f, 15.1f, 30});
    room.onWall(Wall::north, 8, 4.85f, curtains({.width = 3.6f, .drop = 4.4f, .cloth = rgb(0x3c4c3c), .drawn = 0.4f}));
    room.onWall(Wall::north, 11.6f, 3.3f, framedPicture(patriarch, 1.5f));
    room.onWall(Wall::east, 8, 3.7f, sconce(glow::warm.times(0.5f)));
    room.onWall(Wall::north, 1.2f, 3.7f, sconce(glow::warm.times(0.6f)));
    room.onWall(Wall::south, 10.8f, 3.8f, wallStain(Stain::damp, {2.8f, 2.4f}));
    room.place(floorStain(Stain::dragMarks, {3.6f, 1}), {10.2f, 5.1f});
    room.onWall(Wall::north, 8, 3.1f, moonlitDust());

    room.place(storedPaintings(shipwreck), {0.5f, 4.2f, 90});
    for (const float z : {11.9f, 12.5f, 13.4f}) room.place(bookStack(int(z) - 8), {11.8f, z, z * 40});
    room.hang(cobweb(2), {12.9f, 15.9f, 135});
    room.hang(cobweb(1.6f), {12.9f, 4.6f, -135});

    ground.weaponCabinet = room.poseOnWall(Wall::north, 4.2f, 0);
    ground.bookshelf = room.poseOnWall(Wall::south, 7.2f, 0);
    ground.paintingLever = room.poseOnWall(Wall::east, 6.6f, 2.9f);
    ground.secretButton = room.poseOnWall(Wall::east, 14.8f, 1.2f);
    ground.studyPainting = room.at({4.5f, 2.4f, -90, 2.9f});
    ground.studyLamp = room.at({5.1f, 5.2f});

    const Prop hoard = crate({1.8f, 1.2f, 1}).with(candle(glow::flame.times(0.6f)), {0.65f, 1.2f, -0.2f});
    ground.spots.bookshelfNiche = room.place(hoard, {7.2f, 2.2f}) * Pose{{-0.2f, 1.2f, 0.1f}};
    room.view("desk", {11.5f, 2.5f, 14}, {3, 1.9f, 7.5f});
}

}  // namespace scenes

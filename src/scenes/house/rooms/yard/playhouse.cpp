/*
 * Dresses the playhouse around a dolls' tea party, which is built as a single prop so that table,
 * chairs, dolls and cups are placed in one go. It hands back the spots for items and the pose for
 * the hatch in the yard's parts.
 */
#include "art/furnishings/neglect.h"
#include "art/furnishings/toys.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {
namespace {

using namespace art;
using namespace art::materials;

/// The dolls have been waiting for their hostess for years.
Prop teaParty() {
    constexpr float top = 0.85f, small = 0.62f;
    Prop party = table({.top = {2.1f, 1.2f}, .height = top, .finish = art::Finish::white})
                     .with(coffeePot().scaled(0.7f), {0.75f, top, -0.25f})
                     .with(candlestick(glow::flame.times(0.8f)), {-0.7f, top, -0.2f});
    // Places are measured from the table's middle. The guests take three sides, and the side
    // towards positive z stays free, where the teaTable spot lies.
    const struct {
        Vec3 place;
        float yaw;
        Color dress;
    } guests[] = {
        {{-1.45f, 0, 0}, 80, rgb(0xb86860)}, {{1.45f, 0, 0}, -70, rgb(0x8098b0)}, {{0, 0, -0.9f}, 5, rgb(0xe0d8c0)}};
    for (const auto& [place, yaw, dress] : guests) {
        // The chair is scaled before its doll is added, so the doll keeps its full size and the
        // seat height has to be scaled by hand.
        party = party
                    .with(chair(art::Finish::red).scaled(small).with(chinaDoll(dress), {0, seatHeight * small, 0}),
                          place, yaw)
                    .with(cup(), place * 0.5f + Vec3(0, top, 0.12f));
    }
    return party;
}

}  // namespace

/// 6.5 by 6, 4.6 high. The toy cupboard with the cogwheel hatch stands against the west wall.
/// - East: door z 3 to 5.4 (yard; swings in).
void furnishPlayhouse(Room& room, HouseParts& parts) {
    room.finish({.floor = wornBoards(),
                 .walls = tinted(floralPaper(), rgb(0xa8a4b4)),
                 .wainscot = beadboard(),
                 .trim = chippedPaint(),
                 .mouldings = Mouldings::skirting,
                 .beams = true});
    YardParts& yard = parts.yard;
    // The 0.85 repeats top in teaParty, so change them together.
    yard.spots.teaTable = room.place(teaParty(), {4.2f, 1.35f}) * Pose{{0, 0.85f, 0.25f}};
    yard.spots.playhouseFloor = room.spot({2.6f, 0, 4.2f});
    room.place(rug(1, {3.4f, 2.2f}), {3, 3.6f, 10});
    room.place(buildingBlocks(), {1.1f, 0.8f});
    room.against(Wall::north, 1.6f, trunk(art::Finish::ochre).scaled(0.7f));
    room.onWall(Wall::south, 3.4f, 2.9f, framedPicture(childsDrawing, 1.3f, false));
    room.onWall(Wall::south, 5.2f, 2.7f, framedPicture(sampler, 0.9f, false));
    room.onWall(Wall::north, 2, 2.7f, wallShelf(2, Load::crockery, art::Finish::white));
    room.onWall(Wall::east, 1.5f, 2.5f, wallStain(Stain::handprints, {1.3f, 1.3f}));
    room.hang(fringedPendant(glow::cold.times(0.14f), 1.1f, rgb(0x8890a8)), {1.7f, 3.2f});
    room.hang(ceilingWeb(), {0, 0});
    // Height 0 puts the pose at the foot of the wall. The bare floor promised for it runs from z
    // 1.3 to 4.7 and out to x 1.2, which the rug and the blocks just leave free.
    yard.playhouseHatch = room.poseOnWall(Wall::west, 3, 0);
    room.view("tea-party", {3.4f, 2.3f, 4.6f}, {4, 1.5f, 0.5f});
}

}  // namespace scenes

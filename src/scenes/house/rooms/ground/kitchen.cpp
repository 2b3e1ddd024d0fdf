/*
 * Fits the kitchen's cabinets, adds loose furniture, lamps and stains around them, and records in
 * parts.ground where other things may go. A fitted cabinet gives back its pose and the spots
 * behind its doors and in its drawers. Multiplying a pose by a small local offset gives a place on
 * that piece which follows it when it is moved or turned. The helpers share the room, the parts
 * and the worktop height, and none reads what another has written.
 */
#include "art/furnishings/farm_kitchen.h"
#include "art/furnishings/neglect.h"
#include "art/furniture/furniture.h"
#include "scenes/house/fittings/cabinets.h"
#include "scenes/house/house_scene.h"

namespace scenes {
namespace {

using namespace art;
using namespace art::materials;

// The side table is built to this height, but kitchenCounter() is not given it. If the counter's
// own height changes, this must follow, or the crockery and spots on it will float or sink.
constexpr float worktop = 1.5f;

void fitCupboards(Room& room, HouseParts& parts) {
    GroundParts& ground = parts.ground;
    // Hands the carcass depth to poseAgainst, so cabinets of different depths need no offsets
    // measured by hand.
    const auto fit = [&](const Cabinet& cabinet, Wall wall, float along, const CabinetUse& use) {
        return fitCabinet(room, parts, cabinet, room.poseAgainst(wall, along, cabinet.carcass.size.z), use);
    };
    // One entry for each leaf of a two-door counter; the sink and the long counter both use it.
    const std::vector pairOfLeaves(2, Opens::kitchenDoor1);

    const CabinetParts sink = fit(kitchenCounter({.drawers = false}), Wall::west, 5.5f, {.leaves = pairOfLeaves});
    room.put(washingUpBasin().with(plateStack(6), {0.85f, 0, 0.1f}).with(bottle(), {-0.85f, 0, -0.1f}),
             sink.pose * Pose{{0, worktop, 0.1f}});
    ground.inside.underSink = sink.leaves[0].spot;

    // Two leaves and two drawers are listed, and the indices used below depend on that: the spot
    // under the counter is behind the second leaf, the other in the first drawer.
    const CabinetParts counter =
        fit(kitchenCounter(), Wall::south, 5, {.leaves = pairOfLeaves, .drawers = {Opens::loda2, Opens::loda2}});
    room.put(shelfLoad(Load::tins, 1), counter.pose * Pose{{0.5f, worktop, -0.2f}});
    // Half a unit left of the counter's middle, with the tins half a unit right of it, so an item
    // here lies 1 away from them.
    ground.spots.kitchenCounter = counter.pose * Pose{{-0.5f, worktop, 0.25f}};
    ground.inside.underCounter = counter.leaves[1].spot;
    ground.inside.kitchenDrawer = counter.drawers[0].spot;

    // Hangs on the wall at height 2.25 rather than standing at its foot, so it bypasses fit().
    // Sharing x 5 with the counter keeps it straight above.
    ground.inside.wallCupboard = fitCabinet(room, parts, wallCupboard(), room.poseOnWall(Wall::south, 5, 2.25f),
                                            {.leaves = {Opens::kitchenDoor2, Opens::kitchenDoor2}})
                                     .leaves[0]
                                     .spot;
    const CabinetParts cold = fit(fridge(), Wall::north, 7.6f, {.leaves = {Opens::fridge}});
    room.put(jug().with(tin(), {0.4f, 0, 0.1f}), cold.pose * Pose{{-0.2f, 2.7f, 0}});
    ground.inside.fridge = cold.leaves[0].spot;
}

/// She eats alone, next to where she does her butchering.
void furnishMiddle(Room& room, GroundParts& ground) {
    // The table gets no height of its own here, so this has to match the default of table().
    constexpr float top = 1.25f;
    const Prop supper = table({.top = {3.2f, 1.9f}, .finish = art::Finish::weathered})
                            .with(placeSetting(), {-0.8f, top, 0.5f})
                            .with(cookingPot(), {-0.3f, top, -0.2f})
                            .with(bottle(), {-1.1f, top, -0.4f})
                            .with(plateStack(4), {0.3f, top, -0.6f})
                            .with(tin(), {-1.3f, top, -0.1f})
                            .with(bowl(), {1.2f, top, 0.55f})
                            .with(floorStain(Stain::blood, {1.2f, 1}), {0.3f, top, 0.1f});
    // The offset is in the table's own frame, so the spot turns with it by 4 degrees and stays on
    // the bare right end, between the stain and the bowl.
    ground.spots.kitchenTable = room.place(supper, {5.6f, 5.6f, 4}) * Pose{{1, top, -0.2f}};
    room.place(chair(art::Finish::blue), {4.8f, 6.85f, 170});
    room.place(chair(art::Finish::blue), {6, 4.55f, -12});
    room.hang(pendantLamp(Glow{rgb(0xe8f0c8), 0.36f}, 1.7f), {5.7f, 5.6f});
    room.hang(flypaper(), {6.9f, 6.3f});
    room.place(butchersBlock(), {1.1f, 8.2f, 30});
    room.place(floorStain(Stain::blood, {2.6f, 2.6f}), {1.9f, 8});
    room.place(bucket(), {0.7f, 7.1f});
    room.place(rug(0, {4.4f, 1.8f}), {5, 2.6f, 3});
}

void furnishRangeWall(Room& room) {
    // The range is built to the ceiling height measured just in front of it, at z 11, as this part
    // of the north wall stands at z 11.5.
    room.onWall(Wall::north, 4, 0, cookingRange(room.ceilingAt(4, 11)));
    room.against(Wall::north, 1, firewood(5));
    room.onWall(Wall::west, 8.9f, 3.4f, utensilRail());
    room.hang(breadPole(3.6f), {4.2f, 8.7f, 3});
    // One number sets both size and place: z 9.7, 10.3 and 10.9 give bunches of 1.4, 2 and 2.6 at
    // x 2.2, 1.6 and 1, a slanting row towards the corner.
    for (const float z : {9.7f, 10.3f, 10.9f}) room.hang(herbBunch(z - 8.3f), {11.9f - z, z});
    room.onWall(Wall::north, 7.6f, 4, bareLaths({1.9f, 1.4f}));
    room.onWall(Wall::north, 1, 3.6f, wallStain(Stain::soot, {2, 2.6f}));
    room.place(floorStain(Stain::grime, {4.4f, 2.6f}), {4.4f, 9});
    room.place(brokenChina(), {2.4f, 3.9f});
    room.hang(curedHam(1.9f), {0.9f, 7.6f});
    room.hang(cobweb(1.8f), {0.1f, 0.1f, -45});
}

void furnishServingPassage(Room& room) {
    room.onWall(Wall::east, 13.6f, 3.1f, wallShelf(2.8f, Load::crockery));
    room.onWall(Wall::east, 16.4f, 3.5f, sconce(glow::amber.times(0.35f)));
    room.onWall(Wall::east, 11, 3.7f, wallStain(Stain::damp, {2.2f, 2.6f}));
    room.place(broom(), {12.45f, 11.3f, -90});
    // Turned by 88 degrees, the rug runs lengthwise up the north arm, from about z 11.7 to 17.1.
    room.place(rug(2, {5.4f, 1.9f}), {11, 14.4f, 88});
}

}  // namespace

/// 13 by 18, 5.3 high. Areas: x 0 to 13, z 0 to 11.5; x 9 to 13, z 11.5 to 18. Waypoint 3 is at x 9.5, z 5. The two-
/// screw plate covers the niche. Fridge, cabinets, drawers and the microwave belong here; the north arm is a way
/// through.
/// - North: doorway x 9.8 to 12.2 (parlour).
/// - East: two way door z 7.3 to 9.7 (dining room; swings in); niche z 4.6 to 5.8, y 1.8 to 2.8; doorway z 0.8 to 3.2
///   (back passage).
/// - South: window x 7.3 to 9.7.
/// - West: small door z 15.1 to 17.3 (pantry); window z 4.3 to 6.7.
void furnishKitchen(Room& room, HouseParts& parts) {
    GroundParts& ground = parts.ground;
    room.finish({.floor = tinted(linoleum(), rgb(0xc4c4c8)),
                 .walls = tinted(sprigPaper(), rgb(0xc8ccd0)),
                 .ceiling = tinted(ceilingBoards(), rgb(0xb0b0b0)),
                 .wainscot = wallTile(),
                 .trim = chippedPaint()});
    fitCupboards(room, parts);
    furnishMiddle(room, ground);
    furnishRangeWall(room);
    furnishServingPassage(room);

    const Prop sideTable =
        table({.top = {2.4f, 1.2f}, .height = worktop, .finish = art::Finish::white, .turnedLegs = false})
            .with(candle(glow::flame.times(0.6f)), {0.9f, worktop, 0.3f})
            .with(carton({0.9f, 0.6f, 0.7f}, true), {0.3f, 0, 0});
    // The clear space, 1.3 wide around x -0.3, ends at 0.35 on the table, well short of the candle
    // at 0.9.
    ground.microwave = room.against(Wall::south, 2.5f, sideTable) * Pose{{-0.3f, worktop, 0}};
    room.onWall(Wall::south, 2.3f, 3.2f, wallShelf(2.4f, Load::jars));
    room.place(sack(), {0.7f, 0.8f});
    room.against(
        Wall::west, 2.9f,
        shelves({.width = 2.2f, .boards = 4, .load = Load::crockery, .fill = 0.95f, .finish = art::Finish::green}));
    // Both windows are 2.4 wide, so one set of curtains serves them with 0.45 to spare on each
    // side.
    const Curtains halfCurtains{.width = 3.3f, .drop = 2.7f, .cloth = rgb(0x98845c), .drawn = 0.35f};
    room.onWall(Wall::west, 5.5f, 4.8f, curtains(halfCurtains));
    room.onWall(Wall::south, 8.5f, 4.8f, curtains(halfCurtains));
    room.against(Wall::south, 8.5f, bench(2.6f, art::Finish::blue).with(newspaperBundle(), {0.7f, seatHeight, 0}));
    room.place(milkChurn(), {10.4f, 0.5f});

    // The same two window middles as the curtains above. Only the first element names std::pair;
    // the list's type is deduced from it, which lets the second be a bare brace.
    for (const auto& [wall, along] : {std::pair{Wall::west, 5.5f}, {Wall::south, 8.5f}})
        room.onWall(wall, along, 3.1f, moonlitDust());
    room.onWall(Wall::west, 1.6f, 3.9f, wallStain(Stain::mould, {3, 2.2f}));
    room.onWall(Wall::south, 4.8f, 4.3f, wallStain(Stain::damp, {3, 1.4f}));
    room.place(crate({1.1f, 0.7f, 0.8f}, true).with(shelfLoad(Load::bottles, 0.9f, 1).scaled(1.1f), {0, 0.08f, 0}),
               {12.45f, 6.4f, -86});

    ground.kitchenPainting = room.poseOnWall(Wall::south, 11.7f, 3);
    // The middle of the niche: z 4.6 to 5.8 gives 5.2, and y 1.8 to 2.8 gives 2.3.
    ground.twoScrewPlate = room.poseOnWall(Wall::east, 5.2f, 2.3f);
    ground.gasCan = room.at({8.9f, 10.9f, 25});
    // The wall is at x 13, so 13.22 lies inside the niche, and y 1.8 is its floor.
    ground.spots.kitchenNiche = room.spot({13.22f, 1.8f, 5.2f});
    room.onWall(Wall::east, 5.2f, 3.8f, cagedLamp(glow::sickly.times(0.25f)));
    room.view("range", {9, 2.5f, 3}, {3, 2.2f, 9.5f});
}

}  // namespace scenes

#include "scenes/house/rooms/upper/dressing.h"

namespace scenes {
namespace {

constexpr Vec3 skyGlow{1.5f, 2.9f, 6};

CabinetParts fitAgainst(Room& room, HouseParts& parts, Wall wall, float along, const art::Cabinet& cabinet,
                        const CabinetUse& use) {
    return fitCabinet(room, parts, cabinet, room.poseAgainst(wall, along, cabinet.carcass.size.z + 0.14f), use);
}

}  // namespace

void hangWebs(Room& room) {
    const float east = room.width(), north = room.depth();
    room.hang(art::ceilingWeb(2), {0, 0, 0});
    room.hang(art::ceilingWeb(1.5f), {0, north, 90});
    room.hang(art::ceilingWeb(1.8f), {east, north, 180});
    room.hang(art::ceilingWeb(2.2f), {east, 0, 270});
}

void letMoonIn(Room& room, Wall wall, float along) {
    const Pose window = room.onWall(wall, along, 3.1f, art::moonlitDust());
    room.cell().lights.push_back(
        {window.apply({0, 0, 0.5f}), skyGlow, 0.45f, window.rotation * glm::normalize(Vec3(0, -0.45f, 1)), 125});
}

CabinetParts fitBedsideTable(Room& room, HouseParts& parts, Wall wall, float along, art::Finish finish) {
    return fitAgainst(room, parts, wall, along, art::bedsideTable(finish), {.drawers = {Opens::loda1}});
}

CabinetParts fitChest(Room& room, HouseParts& parts, Wall wall, float along, art::Finish finish) {
    return fitAgainst(room, parts, wall, along, art::chestOfDrawers({.drawers = 2, .finish = finish}),
                      {.drawers = {Opens::loda2, Opens::loda2}});
}

CabinetParts fitWardrobe(Room& room, HouseParts& parts, Wall wall, float along, const art::Wardrobe& wardrobe) {
    return fitAgainst(room, parts, wall, along, art::wardrobe(wardrobe), {.leaves = {Opens::wardrobe}});
}

}  // namespace scenes

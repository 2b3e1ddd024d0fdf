/*
 * Stands the upper floor's openable cabinets at their walls: each public function pairs a model
 * from art with what its drawers or leaves open as, and one helper poses and fits both, handing
 * back the parts that open.
 */
#include "scenes/house/rooms/upper/dressing.h"

namespace scenes {
namespace {

CabinetParts fitAgainst(Room& room, HouseParts& parts, Wall wall, float along, const art::Cabinet& cabinet,
                        const CabinetUse& use) {
    return fitCabinet(room, parts, cabinet, room.poseAgainst(wall, along, cabinet.carcass.size.z + 0.14f), use);
}

}  // namespace

CabinetParts fitBedsideTable(Room& room, HouseParts& parts, Wall wall, float along, art::Finish finish) {
    return fitAgainst(room, parts, wall, along, art::bedsideTable(finish), {.drawers = {Opens::loda1}});
}

// The count of two is stated twice, in the model and as two Opens entries, so change both
// together.
CabinetParts fitChest(Room& room, HouseParts& parts, Wall wall, float along, art::Finish finish) {
    return fitAgainst(room, parts, wall, along, art::chestOfDrawers({.drawers = 2, .finish = finish}),
                      {.drawers = {Opens::loda2, Opens::loda2}});
}

CabinetParts fitWardrobe(Room& room, HouseParts& parts, Wall wall, float along, const art::Wardrobe& wardrobe) {
    return fitAgainst(room, parts, wall, along, art::wardrobe(wardrobe), {.leaves = {Opens::wardrobe}});
}

}  // namespace scenes

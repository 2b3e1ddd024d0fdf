#pragma once

#include "art/furniture/cabinets.h"
#include "scenes/house/building/room.h"

namespace scenes {

struct HouseParts;

/// The watcher that a leaf or a drawer gets. The day's end shuts as many of each kind as is said here, so the house
/// should hold just that many; whatever else looks like storage is `never`, or `Cabinet::fixed()`.
enum class Opens {
    never,          ///< stays shut, as part of the room
    wardrobe,       ///< 3: a single leaf
    fridge,         ///< 1
    kitchenDoor1,   ///< 4: under the counter, where Vorma has to walk round it
    kitchenDoor2,   ///< 2: of the wall cupboard
    hallGlassLeft,  ///< 1 of each of these four
    hallGlassRight,
    diningGlassLeft,
    diningGlassRight,
    loda1,  ///< 4: the drawers of the bedside tables, and one of the desk's
    loda2,  ///< 8: the drawers of the chests, and of the kitchen counter
};

/// One entry for each of a cabinet's leaves and drawers, in its order. Those beyond the end of a list never open.
struct CabinetUse {
    std::vector<Opens> leaves{}, drawers{};
};

struct Compartment {
    platform::Ref<platform::SceneObject> mover;  ///< the leaf or the drawer
    /// An empty object on the surface where an item may lie. In a drawer it is a child of the drawer, and so must the
    /// item be.
    platform::Ref<platform::SceneObject> spot;
};

/// Only what opens is listed.
struct CabinetParts {
    Pose pose{};
    std::vector<Compartment> leaves{}, drawers{};
};

/// Puts a working cabinet into a room, and notes it in `parts` to be shut at the day's end:
///
///     const art::Cabinet chest = art::chestOfDrawers({.drawers = 2});
///     fitCabinet(room, parts, chest, room.poseAgainst(Wall::north, 3, chest.carcass.size.z),
///                {.drawers = {Opens::loda2, Opens::loda2}});
CabinetParts fitCabinet(Room& room, HouseParts& parts, const art::Cabinet& cabinet, const Pose& pose,
                        const CabinetUse& use);

}  // namespace scenes

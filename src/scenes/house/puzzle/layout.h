#pragma once

#include "platform/scene/scene_object.h"
#include "scenes/house/puzzle/locks.h"

namespace scenes::puzzle {

/// Where an item may lie. A bare pose or object converts to a spot that nothing guards.
struct Spot {
    Spot(const platform::Pose& surface, std::optional<Lock> behind = {}) : pose(surface), guard(behind) {}
    /// For a place that moves or is hidden, and takes its item with it.
    Spot(platform::Ref<platform::SceneObject> holder, std::optional<Lock> behind = {})
        : pose(holder->pose()), parent(holder), guard(behind) {}

    platform::Pose pose;  ///< in the world, as the scene is loaded
    platform::OptionalRef<platform::SceneObject> parent;
    std::optional<Lock> guard;
};

struct LaidItem {
    Item item;
    Spot spot;
};

using Layout = std::vector<LaidItem>;

/// What must be done just before `lock`: what its rule says, and whatever guards its key. A key that the layout does
/// not place, a code note or a battery, lies behind no lock.
std::vector<Lock> prerequisites(const Layout& layout, Lock lock);

/// Every lock that `goal` takes, itself last, in an order in which they can be done. Locks in `done` are left out, with
/// all that only they need. None if some key lies behind the lock that it opens.
std::optional<std::vector<Lock>> solve(const Layout& layout, Lock goal, std::span<const Lock> done = {});

}  // namespace scenes::puzzle

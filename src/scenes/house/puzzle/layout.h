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
    LaidItem(Item what, Spot where) : item(what), spots{std::move(where)} {}
    /// For an item that the house lays at one of a few spots, drawn as it loads.
    LaidItem(Item what, std::vector<Spot> oneOf) : item(what), spots(std::move(oneOf)) {}

    Item item;
    std::vector<Spot> spots;  ///< where it lies, or those of which one is drawn
};

using Layout = std::vector<LaidItem>;

/// The code notes and the batteries lie behind no lock, and come with any layout without being in it.
bool comesWithEveryLayout(Item item);

/// Whether the layout lays it, or it comes with every layout.
bool isLaid(const Layout& layout, Item item);
/// Laid, and so is what it is loaded with, if it takes a load.
bool canBeHad(const Layout& layout, Item key);

/// What must be done just before `lock` is worked with `key`: what its rule says, and whatever guards the key and what
/// it is loaded with. An item whose spot is still to be drawn counts the guards of all its spots.
std::vector<Lock> prerequisites(const Layout& layout, Lock lock, std::optional<Item> key);
/// With the rule's own key.
inline std::vector<Lock> prerequisites(const Layout& layout, Lock lock) {
    return prerequisites(layout, lock, ruleOf(lock).key);
}

/// Every lock that `goal` takes, itself last, in an order in which they can be done. Locks in `done` are left out, with
/// all that only they need. Of the keys that do for a lock, the first with which it can be done is taken. None if every
/// key to some lock lies behind what it opens, or is nowhere.
std::optional<std::vector<Lock>> solve(const Layout& layout, Lock goal, std::span<const Lock> done = {});

/// The layout once each item lies at one spot, for every way that the house can draw them.
std::vector<Layout> everyDraw(const Layout& layout);
/// The layout as this run has drawn it: of each item's spots, those whose holder is showing.
Layout asDrawn(const Layout& layout);

}  // namespace scenes::puzzle

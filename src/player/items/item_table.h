#pragma once

#include "player/items/inventory.h"

namespace player {

/// How the scripts know an item. A field that the item has no use for is null.
struct ItemKind {
    std::string_view tag;  ///< of the lying item
    HandParts::Field label, inHand;
    bool InventoryController::*have;
    ObjectTemplate InventoryController::*dropped;
};

const ItemKind& kindOf(Item item);
std::optional<Item> itemTagged(std::string_view tag);

/// Counts the time for which a text has been showing. True once, after three seconds, when it has stopped the count.
inline bool runsOut(bool& running, float& count, float frameTime) {
    if (!running || (count += frameTime) <= 3) return false;
    running = false;
    count = 0;
    return true;
}

}  // namespace player

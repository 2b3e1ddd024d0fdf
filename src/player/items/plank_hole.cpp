/*
 * Keeps the ghost plank and the place button in step with haveplanka while the player is in the
 * zone. Entering and staying both refresh them, since the plank may be picked up while he stands
 * there, and leaving clears them. The inventory learns through plankaHighlighted whether the ghost
 * shows, and a press of the button goes on to its placePlankaHole.
 */
#include "player/items/plank_hole.h"

#include "player/items/inventory.h"
#include "player/items/item_table.h"

namespace player {

void placePlanka::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    offerPlank();
    if (gameController->get<InventoryController>().haveplanka) return PlaceButton->setActive(true);
    // A plank lies loose somewhere: the one that she knocked from the cell's door, or the spare in the cellar.
    if (findByTag(kindOf(Item::planka).tag) && holeOpen && !std::exchange(startText, true)) {
        // startText is exchanged last in the condition, so a visit before the floor opens doesn't
        // use up the hint.
        gameController->get<InventoryController>().PlanktextTimer();
    }
}

void placePlanka::onTriggerStay(Collider& other) {
    if (!isPlayer(other)) return;
    offerPlank();
    if (gameController->get<InventoryController>().haveplanka) PlaceButton->setActive(true);
}

void placePlanka::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    highlightPlanka->setActive(false);
    gameController->get<InventoryController>().plankaHighlighted = false;
    PlaceButton->setActive(false);
}

void placePlanka::offerPlank() {
    auto& inventory = gameController->get<InventoryController>();
    highlightPlanka->setActive(inventory.haveplanka);
    inventory.plankaHighlighted = inventory.haveplanka;
}

void placePlankaHole::onStart() {
    btn1->onClick([this] { gameController->get<InventoryController>().placePlankaHole(); });
}

}  // namespace player

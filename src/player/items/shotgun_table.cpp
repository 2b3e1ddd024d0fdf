/*
 * Moves the shotgun's parts from the player's hand to the table and swaps them for the whole gun
 * when the last is laid. The inventory's flags say what he holds, the zone's own flags what is
 * already laid, and one loop over a table of member pointers serves all three parts.
 */
#include "player/items/shotgun_table.h"

#include <algorithm>
#include <array>

#include "platform/audio/audio_player.h"
#include "player/items/inventory.h"

namespace player {
namespace {

using Zone = DeliverShotgunParts;

struct Part {
    bool InventoryController::*held;
    bool Zone::*laid;
    Ref<SceneObject> Zone::*onTable;
    Ref<SceneObject> Zone::*inHand;
};

constexpr std::array<Part, 3> parts{{
    {&InventoryController::havegunDel1, &Zone::shotgunPart1, &Zone::shotgunPart1Table, &Zone::shotgunPart1Hand},
    {&InventoryController::havegunDel2, &Zone::shotgunPart2, &Zone::shotgunPart2Table, &Zone::shotgunPart2Hand},
    {&InventoryController::havegunDel3, &Zone::shotgunPart3, &Zone::shotgunPart3Table, &Zone::shotgunPart3Hand},
}};

}  // namespace

void DeliverShotgunParts::onTriggerStay(Collider& other) {
    if (!isPlayer(other)) return;
    auto& inventory = gameController->get<InventoryController>();
    for (const Part& part : parts) {
        // The stay event repeats, but laying a part clears its held flag, so each part is laid and
        // heard once.
        if (!(inventory.*part.held)) continue;
        (this->*part.onTable)->setActive(true);
        (this->*part.inHand)->setActive(false);
        dropObjectButton->setActive(false);
        inventory.*part.held = false;
        this->*part.laid = true;
        get<AudioPlayer>().playOneShot(placeObjectSound);

        // Only the part that completes the set puts the gun together: once picked up, it must not come back.
        if (!std::ranges::all_of(parts, [this](const Part& each) { return this->*each.laid; })) continue;
        // With parts 1 and 3 laid, bringing part 2 sets the last flag and swaps the pieces for the
        // gun in this same call.
        Shotgun->setActive(true);
        moreAmmo->setActive(true);
        for (const Part& each : parts) (this->*each.onTable)->setActive(false);
    }
}

}  // namespace player

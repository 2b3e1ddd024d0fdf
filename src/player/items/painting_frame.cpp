/*
 * Moves a painting piece from the player's hand into the frame while he stands in the trigger. The
 * first piece whose inventory flag is set is marked as placed in the day cycle, its framed object
 * replaces the one in his hand, and a sound plays.
 */
#include "player/items/painting_frame.h"

#include "daycycle/morning.h"
#include "daycycle/sound/sound_bank.h"
#include "player/items/inventory.h"

namespace player {
namespace {

/// A piece: whether he holds it, whether the day cycle counts it as placed, and its two objects.
struct Piece {
    bool InventoryController::*held;
    bool daycycle::startNewDay::*placed;
    Ref<SceneObject> tavelbitTrigger::*inFrame;
    Ref<SceneObject> tavelbitTrigger::*inHand;
};

// Each row must name the same piece in all four fields; a mix-up would show one piece and count
// another.
constexpr std::array<Piece, 4> pieces{{
    {&InventoryController::havetb1, &daycycle::startNewDay::tavelbit1, &tavelbitTrigger::tb1Ram,
     &tavelbitTrigger::tb1Hand},
    {&InventoryController::havetb2, &daycycle::startNewDay::tavelbit2, &tavelbitTrigger::tb2Ram,
     &tavelbitTrigger::tb2Hand},
    {&InventoryController::havetb3, &daycycle::startNewDay::tavelbit3, &tavelbitTrigger::tb3Ram,
     &tavelbitTrigger::tb3Hand},
    {&InventoryController::havetb4, &daycycle::startNewDay::tavelbit4, &tavelbitTrigger::tb4Ram,
     &tavelbitTrigger::tb4Hand},
}};

}  // namespace

void tavelbitTrigger::onTriggerStay(Collider& other) {
    if (!isPlayer(other)) return;
    auto& inventory = gameController->get<InventoryController>();
    const auto carried = std::ranges::find_if(pieces, [&](const Piece& piece) { return inventory.*piece.held; });
    if (carried == pieces.end()) return;

    // The trigger reports in every step he stays, so this flag has to be cleared here: the next
    // step then finds nothing carried, and the sound and placement happen once.
    inventory.*carried->held = false;
    gameController->get<daycycle::startNewDay>().*carried->placed = true;
    (this->*carried->inFrame)->setActive(true);
    (this->*carried->inHand)->setActive(false);
    dropObjectButton->setActive(false);
    mittenRing->setActive(false);
    soundHolder->get<daycycle::soundEffects>().tavelbitPlace();
}

}  // namespace player

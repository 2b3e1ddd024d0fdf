/*
 * Swaps the player's body for the view from a hiding place, and back. A press reaches
 * TaskOnClick(), which picks hide() or comeOut() by PlayerHiding; each flips that flag and calls
 * setOccupied(), where the derived place does its own part.
 */
#include "player/hiding/hide_button.h"

#include "antagonist/vorma.h"
#include "player/items/pick_up.h"
#include "player/weapons/pepper_spray.h"

namespace player {

void HideButton::onStart() {
    PlayerHiding = false;
    btn1->onClick([self = Ref(*this)] { self->TaskOnClick(); });
}

void HideButton::onFrame() {
    button->setSprite(PlayerHiding ? UnhideTexture : hideTexture);
}

void HideButton::TaskOnClick() {
    // Switching off a dying player would end, half-way, the routine that ends his day.
    if (player->get<PickUp>().playerTaken) return;
    if (PlayerHiding) {
        comeOut();
    } else {
        hide();
    }
}

void HideButton::hide() {
    auto& brain = vorma->get<antagonist::EnemyAIVorma>();
    player->setActive(false);
    PlayerHiding = true;
    setOccupied(true, brain);
    // Set at each entry, so that a turn of the view left from the last stay does not carry over.
    underBedCam->setLocalEulerAngles({0, headings_.view, 0});
    brain.playerNearVorma = false;
    showControls(false);
    for (const auto& offer : {pickupButton, openDoorButton, mittenRing}) offer->setActive(false);
}

void HideButton::comeOut() {
    // Moved while still switched off, so that he does not appear for a moment where he went in.
    player->setPosition(playerPosition->position());
    player->setActive(true);
    player->setLocalEulerAngles({0, headings_.comeOut, 0});
    PlayerHiding = false;
    setOccupied(false, vorma->get<antagonist::EnemyAIVorma>());
    showControls(true);
    stopSpray();
}

void HideButton::showControls(bool shown) {
    for (const auto& control :
         {joystick, crouchButton, dropButtonHolder, shootButtonHolder, shootGunButtonHolder, sprayButtonHolder})
        control->setActive(shown);
}

// Going in hides the spray's controls without ending a spray under way, so it is ended as he comes
// out.
void HideButton::stopSpray() {
    setShown(spraySoundholder, false);
    setShown(sprayParticle, false);
    if (sprayButton) sprayButton->get<sprayPepper>().sprayTime = false;
}

}  // namespace player

/*
 * Switches the player between standing and crouching, writing the capsule's height, the speeds and
 * the head's place together before the sound and the button's picture.
 */
#include "player/body/crouch.h"

#include "daycycle/sound/sound_bank.h"
#include "player/body/controller.h"

namespace player {

void playerCrawl::onStart() {
    btn1->onClick([crawl = Ref(*this)] { crawl->TaskOnClick(); });
}

// Nothing checks for a change: standUp() on a player already upright writes it all again and plays
// the sound.
void playerCrawl::setCrouching(bool crouched) {
    const Posture& posture = crouched ? crouching : standing;
    player->get<CharacterMover>().setHeight(posture.height);
    auto& controller = player->get<FPSControllerNEW>();
    controller.setSpeeds(posture.speeds);
    controller.playerCrouch = crouched;
    playerHead->setLocalPosition(posture.head);
    PlayerHukarSig = crouched;

    auto& sounds = soundHolder->get<daycycle::soundEffects>();
    crouched ? sounds.hukarSig() : sounds.standUp();
    button->setSprite(crouched ? crouchTexture : standTexture);
}

}  // namespace player

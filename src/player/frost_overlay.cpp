#include "player/frost_overlay.h"

#include "antagonist/noise.h"
#include "antagonist/vorma.h"
#include "daycycle/sound/sound_bank.h"
#include "daycycle/switching.h"
#include "player/body/controller.h"
#include "player/body/footsteps.h"

namespace player {
namespace {

constexpr float creepSeconds = 4, thawSeconds = 2;

/// The speeds that go with the capsule's height; none for a height that is neither standing nor crouching, such as a
/// bear trap's.
std::optional<Speeds> speedsFor(float capsuleHeight) {
    for (const Posture& posture : {standing, crouching}) {
        if (capsuleHeight == posture.height) return posture.speeds;
    }
    return std::nullopt;
}

}  // namespace

void PlayerFreeze::onStart() {
    FreezeScreen->setOpacity(0);
}

void PlayerFreeze::onFrame() {
    countDown();
    fadeFrost();
}

void PlayerFreeze::countDown() {
    if (!playerStuckTimer) return;
    timerCount -= frameTime();
    if (timerCount > 0) return;
    playerStuckTimer = false;
    freezeOFF = true;
    timerCount = freezeSeconds;
    playerFreezeFree();
}

/// Each fade is begun anew in every frame, so the frost comes on ever more slowly as it thickens.
void PlayerFreeze::fadeFrost() {
    if (freezeON) {
        FreezeScreen->crossFadeOpacity(1, creepSeconds);
        if (FreezeScreen->opacity() > 0.9f) freezeON = false;
    }
    if (freezeOFF) {
        FreezeScreen->crossFadeOpacity(0, thawSeconds);
        if (FreezeScreen->opacity() < 0.1f) {
            freezeOFF = false;
            FreezeScreen->setOpacity(0);
        }
    }
}

void PlayerFreeze::playerFreezeStuck() {
    playerStuckTimer = true;
    Vorma->get<antagonist::EnemyAIVorma>().timerSearch = 0;
    footstepScriptHolder->get<Footsteps>().stopwalk();
    player->get<FPSControllerNEW>().setSpeeds(held);
    antagonist::alertVorma(*Vorma);
    daycycle::switchAll(false, {joystick, crawlButtonParent, allBedButtons, doorRay, pickUpRay});
    freezeON = true;
}

/// Caught meanwhile, he gets his controls back from the day's end or the next morning instead; and while he lies in bed
/// in that morning they would show too soon.
void PlayerFreeze::playerFreezeFree() {
    if (!Vorma->get<antagonist::EnemyAIVorma>().playerGetCaught && player->isActive()) {
        daycycle::switchAll(true, {joystick, crawlButtonParent, allBedButtons});
        iceBreakSoundHolder->get<daycycle::deactivateIceBreakSound>().playIceBreak();
        if (const auto speeds = speedsFor(player->get<CharacterMover>().height())) {
            player->get<FPSControllerNEW>().setSpeeds(*speeds);
        }
    }
    daycycle::switchAll(true, {doorRay, pickUpRay});
}

}  // namespace player

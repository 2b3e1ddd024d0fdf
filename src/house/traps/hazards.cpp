/*
 * Trigger volumes that act on what enters them: a blast that strikes one victim, boards that drop,
 * and a wire that rings a bell. The boards' trigger destroys itself and so works once, while the
 * wire works at each entry and leaves the ringing to the ringer's own next frame.
 */
#include "house/traps/hazards.h"

#include "antagonist/noise.h"
#include "antagonist/vorma.h"
#include "daycycle/capture.h"
#include "daycycle/sound/sound_bank.h"
#include "platform/physics/physics_body.h"
#include "player/damage_overlays.h"
#include "player/items/plank_hole.h"

namespace house {

// The first victim or the end of this second spends the blast, whichever comes first: a body
// entering after 0.5 s can be struck, one entering after 1.2 s cannot.
TimedRoutine explodeTrigger::burn() {
    Vorma = findByName(names::vorma);
    gameController = findByName(names::gameController);
    co_await seconds(liveSeconds);
    vormaHit = true;
}

void explodeTrigger::onTriggerEnter(Collider& other) {
    if (vormaHit) return;
    if (other.tag() == tags::vorma) {
        auto& her = Vorma->get<antagonist::EnemyAIVorma>();
        her.hitByGun = true;
        her.spiderIsDead = her.playerHaveTeddy = false;
        vormaHit = true;
    } else if (isPlayer(other)) {
        other.get<daycycle::playerCaught>().explodingPlayer = true;
        auto& overlays = gameController->get<player::playerInBeartrap>();
        overlays.startRoutine(overlays.stuckTimer());
        vormaHit = true;
    }
}

void triggerFallFloor::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    for (const auto& board : {bit1, bit2, bit3, bit4}) board->get<PhysicsBody>().setKinematic(false);
    placePlankTrigger->get<player::placePlanka>().holeOpen = true;
    soundHolder->get<daycycle::soundEffects>().playerFallFloor();
    self().destroy();
}

void klockaTrigger::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    antagonist::alertVorma(*Vorma);
    ljudHolder->get<klockaRinger>().startKlock = true;
    antagonist::placeNoiseMarker(*this, spawnObject, antagonist::MarkerPlacement::plain);
}

void klockaRinger::onFrame() {
    // The flag is cleared as it is read, so several requests before one frame give a single ring.
    if (!std::exchange(startKlock, false)) return;
    get<AudioPlayer>().playOneShot(klockljud);
    get<ClipAnimation>().play(ringClip);
}

}  // namespace house

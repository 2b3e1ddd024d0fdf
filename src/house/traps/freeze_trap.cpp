/*
 * Arms a dropped trap when it touches floor or gravel, and lets one victim set it off. The contact
 * leads through spring, which disarms and untags the trap, to fire, which blows the frost and
 * starts timer. When that ends the trap has its tag back but is still disarmed, so it takes a new
 * contact with floor or gravel to arm it again.
 */
#include "house/traps/freeze_trap.h"

#include "antagonist/noise.h"
#include "antagonist/vorma.h"
#include "platform/physics/physics_body.h"
#include "platform/render/particle_system.h"
#include "player/frost_overlay.h"

namespace house {

void freezeTrap::onStart() {
    Vorma = findByName(names::vorma);
    gameController = findByName(names::gameController);
    rend = Ref(*self().allInTree<MeshRenderer>(true).at(0));
    showArmed(false);
}

void freezeTrap::onTriggerEnter(Collider& other) {
    const std::string_view tag = other.tag();
    if (tag == tags::floor || tag == tags::gravel) {
        trapActivated = true;
        showArmed(true);
    }
    // Tested after the arming above, so a trap that lands once she has caught him still shows as
    // armed, but springs on nobody.
    if (Vorma->get<antagonist::EnemyAIVorma>().playerGetCaught || !trapActivated) return;

    if (tag == tags::vorma) {
        spring();
        Vorma->get<antagonist::EnemyAIVorma>().freeze = true;
        fire();
    } else if (tag == tags::player || tag == tags::spider) {
        spring();
        get<PhysicsBody>().setKinematic(true);
        fire();
        if (tag == tags::player) gameController->get<player::PlayerFreeze>().playerFreezeStuck();
        antagonist::placeNoiseMarker(*this, spawnObject, antagonist::MarkerPlacement::plain);
    }
}

void freezeTrap::showArmed(bool armed) {
    rend->material().mainTexture = armed ? green : red;
}

void freezeTrap::spring() {
    self().setTag(untagged);
    trapActivated = false;
}

void freezeTrap::fire() {
    steam->get<ParticleSystem>().emission = true;
    showArmed(false);
    get<AudioPlayer>().playOneShot(freezeSound);
    startRoutine(timer());
}

TimedRoutine freezeTrap::timer() {
    co_await seconds(steamSeconds);
    steam->get<ParticleSystem>().emission = false;
    self().setTag(freezeTrapTag);
}

}  // namespace house

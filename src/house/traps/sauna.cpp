#include "house/traps/sauna.h"

#include "antagonist/vorma.h"
#include "platform/physics/physics_body.h"

namespace house {
namespace {

using antagonist::EnemyAIVorma;

/// What a stay in the heat is worth once she is out of it again: seconds of heat, and until the door relocks.
constexpr float heatSeconds = 15, doorSeconds = 20;
constexpr float clearAwaySeconds = 10;

}  // namespace

void BastuTrigger::onTriggerEnter(Collider& other) {
    auto& her = vorma->get<EnemyAIVorma>();
    if (isPlayer(other)) her.playerHiding = true;
    if (other.tag() == tags::vorma) her.vormaInBastu = true;
}

void BastuTrigger::onTriggerExit(Collider& other) {
    auto& her = vorma->get<EnemyAIVorma>();
    if (isPlayer(other)) her.playerHiding = false;
    if (other.tag() != tags::vorma) return;
    if (!her.bastuBomNere) her.vormaInBastu = false;
    her.bastuTimer = heatSeconds;
    her.bastuDoorTimer = doorSeconds;
}

void bomDestroyTrigger::onTriggerEnter(Collider& other) {
    if (other.tag() != knockerTag) return;
    self().setTag(untagged);
    get<PhysicsBody>().setKinematic(false);
    vorma->get<EnemyAIVorma>().bastuBomNere = false;
    if (!std::exchange(soundPlaying, true)) get<AudioPlayer>().playOneShot(taBortPlanka);
    startRoutine(destroyPlank());
}

TimedRoutine bomDestroyTrigger::destroyPlank() {
    co_await seconds(clearAwaySeconds);
    self().destroy();
}

}  // namespace house

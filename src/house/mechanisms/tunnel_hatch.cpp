/*
 * Opens a hatch at the player's first touch and lets the player's mover through its solid
 * colliders until the object is destroyed.
 */
#include "house/mechanisms/tunnel_hatch.h"

#include "platform/physics/character_mover.h"

namespace house {

void moveTunnellock::onTriggerEnter(Collider& other) {
    // The player test comes first, so that another collider does not use up LockMoved.
    if (!isPlayer(other) || std::exchange(LockMoved, true)) return;
    get<ClipAnimation>().play(clip);
    get<AudioPlayer>().playOneShot(ObjectLjud);
    if (auto* mover = other.self().tryGet<CharacterMover>()) {
        for (Collider* hatch : self().allInTree<Collider>()) {
            if (!hatch->isTrigger()) app().physics().ignoreCollision(*hatch, *mover);
        }
    }
    self().destroy(goneAfterSeconds);
}

}  // namespace house

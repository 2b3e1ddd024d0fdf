/*
 * Hands the skull to the physics simulation on the player's first entry; skullFallen turns later
 * entries away.
 */
#include "antagonist/scares/skull.h"

#include "platform/physics/physics_body.h"

namespace antagonist {

void skullTrigger::onTriggerEnter(Collider& other) {
    if (!isPlayer(other) || skullFallen) return;
    skullFallen = true;
    skull->get<PhysicsBody>().setKinematic(false);
}

}  // namespace antagonist

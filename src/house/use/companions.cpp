/*
 * Follows up what the open action has begun at the secret door and the car door, and shows a
 * button of its own by a short ray.
 */
#include "house/use/companions.h"

namespace house {

void openSecretDoorTrigger::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    door->get<ClipAnimation>().play("SecretDoorOpen");
    doorljud->setActive(true);
    doorTrigger->destroy();
}

void destroyCarDoor::onFrame() {
    if (!destroyBrokenCardorr) return;
    brokenCardoorTimer -= frameTime();
    if (brokenCardoorTimer <= 0) self().destroy();
}

void SeeDooropener::onFrame() {
    constexpr float reach = 4;
    const auto hit = app().physics().raycast(yellowRay1->position(), yellowRay1->forward(), reach);
    // A hit on an object with some other tag leaves the button as it was.
    if (!hit || hit->collider->tag() == untagged) {
        hitDoorButton->setActive(false);
    } else if (hit->collider->tag() == "dooropener") {
        hitDoorButton->setActive(true);
    }
}

}  // namespace house
